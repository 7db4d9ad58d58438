#pragma once
// Keeps the same width of the world visible on an orthographic camera: screens
// narrower than `maxAspect` get a taller view, wider ones all get the view
// height of `maxAspect`. Runs at start and after every frame's updates.
//
// Scene form: {"type": "OrthographicResize", "size": 5, "maxAspect": 0.55,
//              "target_camera": "Path/To/Camera"}   (none: the camera on this object)
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace vellura {

class OrthographicResize : public Component {
 public:
  static void Describe(TypeBuilder<OrthographicResize>& t);

  void Start() override;
  void LateUpdate() override;

  // The orthographic size for the current screen; stores the clamped aspect in `aspect`.
  float CalcSize();

  float size = 5.0f;
  Ref<Camera> target_camera;
  float aspect = 0.0f;
  float maxAspect = 0.55f;

 private:
  void Apply();
};

}  // namespace vellura
