#include "game/ui/UIPointerUtil.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace vellura::UI {

bool UIPointerUtil::IsPointerOverUIObject(World& world) { return !GetPointerOverUIObjects(world).empty(); }

std::vector<UiRaycastHit> UIPointerUtil::GetPointerOverUIObjects(World& world) {
  // Asking must not make an event system: a world without user interface has none.
  const EventSystem* events = world.TryGet<EventSystem>();
  if (events == nullptr) return {};
  const Vector3 at = world.input().mousePosition();
  return events->RaycastAll({at.x, at.y});
}

}  // namespace vellura::UI
