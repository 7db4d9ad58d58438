#include "game/flow/ModeScreen.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/GameEvents.h"
#include "game/ui/UIPointerUtil.h"

namespace vellura {

void ModeScreen::SetInfomation(const CommandCallback& func, Ref<GameMain> main) {
  game_main_ = main;
  callback_ = func;
}

void ModeScreen::Init() {
  if (isinit_) return;
  isinit_ = true;
  ui_ = &gameObject().Child("UI");
  button_ = &gameObject().Child("UI/Canvas/Size/Center/Button").Require<Button>();
  InitScreen();
  Ref<ModeScreen> self = this;
  button_->onClick().AddListener([self] { self->OnButton(); });
}

void ModeScreen::ClearAll() {
  Init();
  ui_->SetActive(true);
}

void ModeScreen::OnButton() {
  world().Get<GameEvents>().Emit("button");
  Report(CallbackCmd());
  ui_->SetActive(true);
}

bool ModeScreen::PointerWentDown() const {
  // A press on a control (settings, stage select) or on an open panel belongs to
  // it: the player who mutes on the result screen must not also leave it.
  return world().input().GetMouseButtonDown(0) && !UI::UIPointerUtil::IsPointerOverUIObject(world());
}

}  // namespace vellura
