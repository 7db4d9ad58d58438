/*
 * ClearAll hides the whole overlay on each call, while Init hides two of its parts on the first
 * call only.
 */
#include "game/ui/DebugUI.h"

#include "engine/core/GameObject.h"
#include "game/flow/App.h"
#include "game/flow/GameMain.h"
#include "game/flow/GameMode.h"

namespace vellura {

void DebugUI::Describe(TypeBuilder<DebugUI>& t) {
  t.Field("app_", &DebugUI::app_).Field("game_main_", &DebugUI::game_main_).Field("game_mode_", &DebugUI::game_mode_);
}

void DebugUI::ClearAll() { gameObject().SetActive(false); }

void DebugUI::Init() {
  if (isinit_) return;
  // Set before the lookups, so later calls return early even if one throws.
  isinit_ = true;
  gameObject().Child("Canvas/Size/ButtonSwitch").SetActive(false);
  gameObject().Child("Canvas/Size/Popup").SetActive(false);
}

}  // namespace vellura
