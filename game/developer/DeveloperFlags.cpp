/*
 * Looks the overlay up lazily, inactive objects included, keeps the reference for later frames,
 * and re-activates its object only when it is off.
 */
#include "game/developer/DeveloperFlags.h"

#include "engine/core/World.h"
#include "game/developer/DebugUI.h"

namespace vellura {

void DeveloperFlags::OnEndOfFrame() {
  if (!display_) return;
  if (!overlay_) overlay_ = world().FindObjectOfType<DebugUI>(/*include_inactive=*/true);
  if (!overlay_) return;
  GameObject& object = overlay_->gameObject();
  if (!object.activeSelf()) object.SetActive(true);
}

}  // namespace vellura
