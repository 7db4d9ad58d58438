#pragma once
// A half-line in world space: the camera's picking ray, physics raycasts.
#include "engine/math/Vector.h"

namespace vellura {

struct Ray {
  Vector3 origin{0.0f, 0.0f, 0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by a camera; raycasts normalise it

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace vellura
