#pragma once
// Draws its object lower than it is, for a camera that looks down at an angle:
// a helicopter climbs 60 units to its rescue point, which would take it far off
// the top of the field, so the drawing shows its parent's height above the
// ground scaled by `scale_` (0.075: the 60-unit climb draws as 4.5). Only the
// drawing moves. The parent, its colliders and every position the rules read
// stay where they are; x and z follow the parent as before.
//
// Its own place below the parent is kept as the scene or an animation last set
// it, so an animated object (a person pulled up to the ladder) moves as authored
// on top of the compressed height.
//
// Scene form: {"type": "DrawnHeight", "scale_": 0.075}
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace vellura {

template <class T>
class TypeBuilder;

class DrawnHeight : public Component {
 public:
  static void Describe(TypeBuilder<DrawnHeight>& t);

  void LateUpdate() override;

  // Where the object is drawn for a parent at `parent_height` above the ground,
  // given the place below the parent it would have without the compression.
  Vector3 DrawnPlace(float parent_height) const;

  float scale_ = 1.0f;

 private:
  Vector3 own_{0.0f, 0.0f, 0.0f};  // local place as the scene or an animation set it
  std::optional<Vector3> drawn_;   // local place this component last set
};

}  // namespace vellura
