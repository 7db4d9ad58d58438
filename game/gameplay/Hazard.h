#pragma once
// Marks an obstacle that is not a building (a tree, a moving hazard): a
// helicopter that crashes into it, or into one of its children, has "hit a
// hazard" rather than "hit a building".
//
// Scene form: {"type": "Hazard"}
#include "engine/core/Component.h"

namespace vellura {

template <class T>
class TypeBuilder;

class Hazard : public Component {
 public:
  static void Describe(TypeBuilder<Hazard>& t);
};

}  // namespace vellura
