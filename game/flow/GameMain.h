#pragma once
// Owns one game: the stage view, the mode machine, the debug overlay and the black
// cover. Starts a normal game (the stage chosen by "Stage_Index") or a developer
// game (a stage picked in the developer menu), restarts whichever ran last, and
// raises "Stage_Index" after a normal success.
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"
#include "game/flow/DebugOverlay.h"
#include "game/progress/StagePlayer.h"
#include "game/ui/RunningGame.h"

namespace vellura {

class App;
class GameMode;
class GameObject;
class GameView;
class ProgressBoard;

class GameMain : public Component, public RunningGame, public StagePlayer {
 public:
  static constexpr const char* STAGE_INDEX_KEY = "Stage_Index";

  static void Describe(TypeBuilder<GameMain>& t);

  void Init();
  void ClearAll();
  // A null callback keeps the one stored before.
  void StartGame(const CommandIntCallback& _callback);
  void StartDevelopGame(int _dev_stage_idx, const CommandIntCallback& _callback);
  void Restart() override;
  // A stage picked on the stage select: the one the progress has reached is a
  // normal game; a cleared one is a replay, whose success leads on to the stage
  // after it (a replay again while that one is cleared too) and never writes
  // "Stage_Index".
  void PlayStage(int stage) override;
  bool CountsForProgress() const override { return counts_; }
  void StartReplayGame(int stage);

  Ref<GameView> GetGameView() const { return game_view_; }
  Ref<GameMode> GetGameMode() const { return game_mode_; }
  InterfaceRef<DebugOverlay> GetDebugUI() const { return debug_ui_; }
  void SetCallBack(const CommandIntCallback& func) { callback_ = func; }
  void SetModeCallBack(const CommandCallback& func) { mode_callback_ = func; }

  Ref<App> app_;  // the router; set by App::Init

 private:
  // What the stage view reports goes on to whatever callback_ holds when it arrives.
  CommandIntCallback ForwardToCallback();
  void OnNormalResult(const std::string& result);
  void RaiseStageIndex();
  void OnReplayResult(int stage, const std::string& result);

  CommandIntCallback callback_ = NoCommandInt();
  Action restart_func_ = NoAction();
  CommandCallback mode_callback_ = NoCommand();
  Ref<GameObject> black_screen_;
  Ref<GameView> game_view_;
  Ref<GameMode> game_mode_;
  InterfaceRef<DebugOverlay> debug_ui_;
  bool counts_ = true;  // false in a developer game
  bool isinit_ = false;
};

}  // namespace vellura
