/*
 * Finds a registered object by its exact name; an unknown name gives null and adds no entry.
 */
#include "game/common/GlobalObjectRegistry.h"

#include "game/common/GlobalObject.h"

namespace vellura {

Ref<GlobalObject> GlobalObjectRegistry::Get(const std::string& name) const {
  auto it = instanceMap.find(name);
  return it != instanceMap.end() ? it->second : nullptr;
}

}  // namespace vellura
