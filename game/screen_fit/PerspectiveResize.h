#pragma once
// Widens a perspective camera's vertical field of view on screens narrower than
// the 9:16 layout (and narrows it a little up to 0.7), so the same width of the
// world stays in view; screens wider than 0.7 keep `fov`. Runs at start and after
// every frame's updates.
//
// Scene form: {"type": "PerspectiveResize", "fov": 60, "target_camera": "Path/To/Camera"}
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace vellura {

class PerspectiveResize : public Component {
 public:
  static void Describe(TypeBuilder<PerspectiveResize>& t);
  // Screens so narrow that the formula has no value get this, not a broken lens.
  static constexpr float kMaxFov = 179.0f;

  void Start() override;
  void LateUpdate() override;

  // The field of view in degrees for the current screen; stores the aspect in `aspect`.
  float CalcFov();

  float fov = 60.0f;
  Ref<Camera> target_camera;
  float aspect = 0.0f;

 private:
  void Apply();
};

}  // namespace vellura
