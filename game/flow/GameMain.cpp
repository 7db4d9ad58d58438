#include "game/flow/GameMain.h"

#include <climits>

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/flow/App.h"
#include "game/flow/GameMode.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"

namespace vellura {

void GameMain::Describe(TypeBuilder<GameMain>& t) { t.Operation("Restart", &GameMain::Restart); }

void GameMain::Init() {
  if (isinit_) return;
  isinit_ = true;
  // Another window's progress never lowers this one's, nor this one's the other's.
  world().Get<Store>().SetMergeRule(STAGE_INDEX_KEY, Store::MergeRule::kLargest);
  GameObject& self = gameObject();
  black_screen_ = &self.Child("BlackScreen");
  black_screen_->SetActive(true);  // covers the scene until the first game has started
  game_view_ = &self.Child("GameView").Require<GameView>();
  game_mode_ = &self.Child("GameMode").Require<GameMode>();
  debug_ui_ = RequireInterface<DebugOverlay>(self.Child("DebugUI"));
  game_view_->SetGameMain(this);
  game_mode_->SetGameMain(this);
  // Showing a mode reaches the in-game panels through the stage view, so the stage
  // view is initialised first.
  game_view_->Init();
  game_mode_->Init();
  game_view_->GetHelicopter()->SetGameMode(game_mode_);
  game_view_->GetCharacter()->SetGameMode(game_mode_);
  game_view_->GetDrawLine()->SetGameMode(game_mode_);
}

void GameMain::ClearAll() {
  Init();
  game_view_->ClearAll();
  game_mode_->ClearAll();
  debug_ui_->ClearAll();
}

void GameMain::StartGame(const CommandIntCallback& _callback) {
  ClearAll();
  if (_callback) callback_ = _callback;
  Ref<GameMain> self = this;
  restart_func_ = [self, _callback] { self->StartGame(_callback); };
  game_view_->StartStage(ForwardToCallback());
  // A damaged stage cannot be cleared: the progress moves past it, so the next
  // start, a retry or the line's going, builds the stage after it.
  if (!game_view_->stage_fault_.empty()) RaiseStageIndex();
  game_mode_->callback = [self](const std::string& result) { self->OnNormalResult(result); };
  mode_callback_("home");
  black_screen_->SetActive(false);
}

void GameMain::StartDevelopGame(int _dev_stage_idx, const CommandIntCallback& _callback) {
  ClearAll();
  if (_callback) callback_ = _callback;
  Ref<GameMain> self = this;
  // A restart passes no callback, so it keeps the router's.
  restart_func_ = [self, _dev_stage_idx] { self->StartDevelopGame(_dev_stage_idx, nullptr); };
  game_view_->StartDevelopStage(_dev_stage_idx, ForwardToCallback());
  // Either result brings the developer menu back; the stored progress is untouched.
  game_mode_->callback = [self](const std::string&) { self->app_->StartDevTop(); };
  mode_callback_("play");
  black_screen_->SetActive(false);
}

void GameMain::Restart() {
  ClearAll();
  // The start replaces restart_func_ while it runs, so it runs from a copy.
  const Action restart = restart_func_;
  restart();
}

CommandIntCallback GameMain::ForwardToCallback() {
  Ref<GameMain> self = this;
  return [self](const std::string& cmd, int arg) {
    const CommandIntCallback callback = self->callback_;
    callback(cmd, arg);
  };
}

void GameMain::OnNormalResult(const std::string& result) {
  if (result != "success") return;  // after a failure the same stage is simply played again
  mode_callback_("home");
  RaiseStageIndex();
}

void GameMain::RaiseStageIndex() {
  Store& store = world().Get<Store>();
  const int stored = store.GetInt(STAGE_INDEX_KEY);
  int raised = stored + (stored < INT_MAX ? 1 : 0);
  if (stored < 0) {
    // A damaged store built stage 0, which has now been cleared.
    log().Error("GameMain: Stage_Index was " + std::to_string(stored) + "; set to 1");
    raised = 1;
  }
  store.SetInt(STAGE_INDEX_KEY, raised);
  store.Save();
}

}  // namespace vellura
