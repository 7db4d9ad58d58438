/*
 * Switches one game between its home, idle, play, success and fail screens on command strings.
 * Init hands each screen a callback: the home, idle and play screens report straight to
 * ChangeGameMode, which may send an analytics event and then goes through Enter. The success and
 * fail screens report to ReportResult instead, which passes the result's name to the handler in
 * `callback`. SetGameMain has to come before Init, because Init gives game_main_ to the screens
 * and ends by entering HOME, which reaches the game UI through it.
 */
#include "game/flow/GameMode.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/common/GameEvents.h"
#include "game/common/ShowOnlyChild.h"
#include "game/flow/Fade.h"
#include "game/flow/GameFail.h"
#include "game/flow/GameHome.h"
#include "game/flow/GameIdle.h"
#include "game/flow/GameMain.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameSuccess.h"
#include "game/stage/GameView.h"
#include "game/ui/GameUI.h"

namespace vellura {

void GameMode::Describe(TypeBuilder<GameMode>& t) {
  t.Operation("ChangeGameMode", &GameMode::ChangeGameMode);
  t.Operation("ChangeGameModeSuccess", &GameMode::ChangeGameModeSuccess);
  t.Operation("ChangeGameModeFail", &GameMode::ChangeGameModeFail);
}

const char* GameMode::StateName(STATE state) {
  switch (state) {
    case STATE::NONE: return "NONE";
    case STATE::HOME: return "HOME";
    case STATE::IDLE: return "IDLE";
    case STATE::PLAY: return "PLAY";
    case STATE::FAIL: return "FAIL";
    case STATE::SUCCESS: return "SUCCESS";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "NONE";
}

CommandCallback GameMode::Bound(void (GameMode::*op)(const std::string&)) {
  Ref<GameMode> self = this;
  return [self, op](const std::string& cmd) { ((*self).*op)(cmd); };
}

template <class Screen>
Ref<Screen> GameMode::WireScreen(const char* child, const CommandCallback& report) {
  Screen& screen = gameObject().Child(child).Require<Screen>();
  screen.SetInfomation(report, game_main_);
  return &screen;
}

void GameMode::Init() {
  if (isinit_) return;
  // Set before the wiring because the ClearAll at the end calls Init again; with the flag still
  // false the two would call each other without end.
  isinit_ = true;
  fade_ = &gameObject().Child("Canvas/Size/Fade").Require<Fade>();
  const CommandCallback change = Bound(&GameMode::ChangeGameMode);
  game_home_ = WireScreen<GameHome>("GameModeHome", change);
  game_home_->ClearAll();
  game_idle_ = WireScreen<GameIdle>("GameModeIdle", change);
  game_idle_->ClearAll();
  game_play_ = WireScreen<GamePlay>("GameModePlay", change);
  game_play_->ClearAll();
  game_success_ = WireScreen<GameSuccess>("GameModeSuccess", Bound(&GameMode::ChangeGameModeSuccess));
  game_success_->SetFade(fade_);
  game_success_->ClearAll();
  game_fail_ = WireScreen<GameFail>("GameModeFail", Bound(&GameMode::ChangeGameModeFail));
  game_fail_->SetFade(fade_);
  game_fail_->ClearAll();
  ClearAll();
}

void GameMode::ClearAll() {
  Init();
  StartHome();
}

// A command that matches none of the five leaves state and screens as they are. The events are
// sent here and not in Enter, so calling StartPlay, StartSuccess or StartFail directly changes the
// mode without one.
void GameMode::ChangeGameMode(const std::string& cmd) {
  if (cmd == "home") {
    StartHome();
  } else if (cmd == "idle") {
    StartIdle();
  } else if (cmd == "play") {
    SendProgression(ProgressionStatus::Start);
    StartPlay();
  } else if (cmd == "success") {
    SendProgression(ProgressionStatus::Complete);
    StartSuccess();
  } else if (cmd == "fail") {
    SendProgression(ProgressionStatus::Fail);
    StartFail();
  }
}

// The screen's own command is dropped: GameSuccess reports "home", and the handler receives
// "success". The mode does not change here; that is left to the handler.
void GameMode::ChangeGameModeSuccess(const std::string& /*cmd*/) { ReportResult("success"); }

void GameMode::ChangeGameModeFail(const std::string& /*cmd*/) { ReportResult("fail"); }

void GameMode::ReportResult(const char* result) {
  // Copied: the handler may start a game, which replaces it.
  const CommandCallback handler = callback;
  if (!handler) throw EngineError("GameMode: no game has been started, so no result handler is set");
  handler(result);
}

void GameMode::SendProgression(ProgressionStatus status) {
  // The level is the stored progress plus one, unwrapped, in developer games too. A
  // negative store builds stage 0 (the stage view has logged it), so it is level 1.
  const int stored = world().Get<Store>().GetInt(GameMain::STAGE_INDEX_KEY);
  // Widened to 64 bits before the addition, so a stored INT_MAX cannot overflow. Without a played
  // level, stored 4 gives level 5 and stored -1 gives level 1.
  const int64_t level = played_level_.value_or(static_cast<int64_t>(std::max(stored, 0)) + 1);
  AnalyticsHelper::Of(world()).SendProgressionEvent(status, level);
}

template <class Screen>
void GameMode::Enter(STATE state, Ref<Screen>& screen, const char* child, const char* panel) {
  // Set first, so code reached from the calls below already gets the new mode from IsHome and
  // IsPlay.
  current_state_ = state;
  screen->ClearAll();
  VisibleChildByName(child);
  game_main_->GetGameView()->GetGameUI()->VisibleChildByName(panel);
  world().Get<GameEvents>().EnterMode(panel);  // heard by the sound, if any listens
}

void GameMode::StartHome() { Enter(STATE::HOME, game_home_, "GameModeHome", "Home"); }
void GameMode::StartIdle() { Enter(STATE::IDLE, game_idle_, "GameModeIdle", "Idle"); }
void GameMode::StartPlay() { Enter(STATE::PLAY, game_play_, "GameModePlay", "Play"); }
void GameMode::StartSuccess() { Enter(STATE::SUCCESS, game_success_, "GameModeSuccess", "Success"); }
void GameMode::StartFail() { Enter(STATE::FAIL, game_fail_, "GameModeFail", "Fail"); }

Ref<GameObject> GameMode::VisibleChildByName(const std::string& child_name) {
  // "Canvas" is exempt because it holds the fade overlay, which can then stay up while the screens
  // change behind it.
  return ShowOnlyChild(gameObject(), child_name, "Canvas");
}

}  // namespace vellura
