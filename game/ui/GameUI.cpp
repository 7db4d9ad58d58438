/*
 * Finds the parts of the game's user interface, wires the reset button and switches parts on and
 * off. Init has to run before VisibleChildByName, which works on the `size_` it finds. A reset
 * goes through the game view to the game main, so the view must be set by then.
 */
#include "game/ui/GameUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/common/GameEvents.h"
#include "game/common/ShowOnlyChild.h"

namespace vellura {

void GameUI::Describe(TypeBuilder<GameUI>& t) { t.Operation("OnReset", &GameUI::OnReset); }

void GameUI::Init() {
  if (b_ui_setuped) return;
  SetupUI();
  size_ = &gameObject().Child("UI/Canvas/Size");
  play_ui_ = &size_->Child("Play");
  play_center_ = play_ui_->Find("Center");
  play_right_ = play_ui_->Find("Right");
  play_left_ = play_ui_->Find("Left");
  clear_ui_ = gameObject().Find("UI/Canvas/Size/Success");
  fail_ui_ = gameObject().Find("UI/Canvas/Size/Fail");
  Ref<GameUI> self = this;
  AddButtonCallback("ResetButton", [self] { self->OnReset(); });
}

// Looked up on each call, so this does not depend on Init.
void GameUI::SetVisibleUI(bool active) { gameObject().Child("UI").SetActive(active); }

void GameUI::SetVisibleWaitScreen(bool active) {
  gameObject().Child("UI/CanvasFront/Size/WaitScreen").SetActive(active);
}

Ref<GameObject> GameUI::VisibleChildByName(const std::string& child_name) { return ShowOnlyChild(*size_, child_name); }

void GameUI::OnReset() {
  world().Get<GameEvents>().Emit("button");
  game_view_->GetGameMain()->Restart();
}

}  // namespace vellura
