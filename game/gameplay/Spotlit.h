#pragma once
// Marks what the failure screen keeps out of its dimming: the crash, so the
// player still sees where it happened. The lit spot is `offset_` above the
// object, `radius_` world units around it.
//
// Scene form: {"type": "Spotlit", "offset_": [0, 4, 0], "radius_": 3.5}
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace vellura {

template <class T>
class TypeBuilder;

class Spotlit : public Component {
 public:
  static void Describe(TypeBuilder<Spotlit>& t);

  // The lit spot's centre in the world.
  Vector3 Centre() const;

  Vector3 offset_{0, 0, 0};
  float radius_ = 1.0f;
};

}  // namespace vellura
