#pragma once
// Where a raycast met a collider.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace vellura {

class Collider;

struct RaycastHit {
  Vector3 point{0.0f, 0.0f, 0.0f};  // on the collider's surface, in world space
  float distance = 0.0f;            // from the ray's origin, in world units
  Ref<Collider> collider;           // reads null once the collider is destroyed
};

}  // namespace vellura
