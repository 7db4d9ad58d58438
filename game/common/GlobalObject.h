#pragma once
// A scene object that lives for the whole run and is fetched by its name from
// anywhere ("SystemCore"). The first object of a name wins; a later one with the
// same name is destroyed as it is created.
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class World;

class GlobalObject : public Component {
 public:
  void Awake() override;

  // The registered component of that object name, or null.
  static Ref<GlobalObject> GetInstance(World& world, const std::string& _name);
};

}  // namespace vellura
