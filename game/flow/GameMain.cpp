#include "game/flow/GameMain.h"

#include <climits>

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/common/ProgressKeys.h"
#include "game/flow/App.h"
#include "game/flow/GameMode.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/progress/ProgressBoard.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"

namespace vellura {

void GameMain::Describe(TypeBuilder<GameMain>& t) { t.Operation("Restart", &GameMain::Restart); }

void GameMain::Init() {
  if (isinit_) return;
  isinit_ = true;
  // Another window's progress never lowers this one's, nor this one's the other's.
  ProgressKeys::DeclareMergeRules(world().Get<Store>());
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
  // The progress board and the stage select are optional: a scene may have none.
  if (const Ref<ProgressBoard> board = world().FindObjectOfType<ProgressBoard>(true)) board->SetPlayer(this);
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
  counts_ = true;
  game_mode_->SetPlayedLevel(std::nullopt);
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
  counts_ = false;
  game_mode_->SetPlayedLevel(std::nullopt);
  game_view_->StartDevelopStage(_dev_stage_idx, ForwardToCallback());
  // Either result brings the developer menu back; the stored progress is untouched.
  game_mode_->callback = [self](const std::string&) { self->app_->StartDevTop(); };
  mode_callback_("play");
  black_screen_->SetActive(false);
}

void GameMain::PlayStage(int stage) {
  Init();
  if (stage == game_view_->ProgressStage()) {
    StartGame(nullptr);
  } else {
    StartReplayGame(stage);
  }
}

void GameMain::StartReplayGame(int stage) {
  ClearAll();
  Ref<GameMain> self = this;
  restart_func_ = [self, stage] { self->StartReplayGame(stage); };
  counts_ = true;
  game_mode_->SetPlayedLevel(stage + 1);  // its events name the stage it plays
  game_view_->StartChosenStage(stage, ForwardToCallback());
  game_mode_->callback = [self, stage](const std::string& result) { self->OnReplayResult(stage, result); };
  mode_callback_("home");
  black_screen_->SetActive(false);
}

void GameMain::OnReplayResult(int stage, const std::string& result) {
  if (result != "success") return;  // the same replay again
  world().Get<Store>().Save();      // the stars it won; the progress stays
  // The restart that follows plays the next stage, as after any clear.
  const int next = (stage + 1) % game_view_->GetStage()->GetBuilder()->GetStageNum();
  Ref<GameMain> self = this;
  restart_func_ = [self, next] { self->PlayStage(next); };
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
