#pragma once
// The map of registered global objects, kept with the world so every new world
// starts with an empty one.
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace vellura {

class GlobalObject;

class GlobalObjectRegistry : public WorldService {
 public:
  explicit GlobalObjectRegistry(World& world) : WorldService(world) {}

  bool Contains(const std::string& name) const { return instanceMap.count(name) != 0; }
  void Add(const std::string& name, Ref<GlobalObject> object) { instanceMap.emplace(name, object); }
  Ref<GlobalObject> Get(const std::string& name) const;

 private:
  std::map<std::string, Ref<GlobalObject>> instanceMap;
};

}  // namespace vellura
