/*
 * Looks up a global object by name; an unknown name gives null and adds no entry.
 */
#include "game/flow/GlobalObjectRegistry.h"

#include "game/flow/GlobalObject.h"

namespace vellura {

Ref<GlobalObject> GlobalObjectRegistry::Get(const std::string& name) const {
  auto it = instanceMap.find(name);
  return it != instanceMap.end() ? it->second : nullptr;
}

}  // namespace vellura
