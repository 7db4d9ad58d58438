/*
 * Finds component types by scene name or C++ type and runs their named operations. An unknown
 * scene name gives null for the caller to handle, while an unregistered C++ type or an unknown
 * operation throws EngineError.
 */
#include "engine/core/ComponentRegistry.h"

namespace vellura {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it != by_name_.end() ? it->second.get() : nullptr;
}

const ComponentType& ComponentRegistry::TypeOf(std::type_index type) const {
  auto it = by_type_.find(type);
  if (it == by_type_.end()) throw EngineError("component type " + std::string(type.name()) + " is not registered");
  return *it->second;
}

void ComponentType::Call(Component& target, std::string_view operation, const Json& argument) const {
  auto it = operations.find(operation);
  if (it == operations.end()) throw EngineError(name + " has no operation '" + std::string(operation) + "'");
  it->second(target, argument);
}

}  // namespace vellura
