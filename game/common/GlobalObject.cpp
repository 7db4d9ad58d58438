#include "game/common/GlobalObject.h"

#include "engine/core/World.h"
#include "game/common/GlobalObjectRegistry.h"

namespace vellura {

void GlobalObject::Awake() {
  GlobalObjectRegistry& registry = world().Get<GlobalObjectRegistry>();
  const std::string& name = gameObject().name();
  if (registry.Contains(name)) {
    // A second copy (a reloaded scene, say): the first one stays registered.
    world().Destroy(gameObject());
    return;
  }
  gameObject().MarkPersistent();
  registry.Add(name, this);
}

Ref<GlobalObject> GlobalObject::GetInstance(World& world, const std::string& _name) {
  return world.Get<GlobalObjectRegistry>().Get(_name);
}

}  // namespace vellura
