#pragma once
// The mode machine of one game: HOME, IDLE, PLAY, SUCCESS, FAIL. Modes change only
// on command strings, in any state; entering PLAY, SUCCESS and FAIL reports the
// level's progress to analytics. Result screens end through `callback`, which the
// game main controller sets at each start.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "game/analytics/ProgressionStatus.h"
#include "game/common/Callbacks.h"
#include "game/gameplay/PlayMode.h"

namespace vellura {

class Fade;
class GameFail;
class GameHome;
class GameIdle;
class GameMain;
class GameObject;
class GamePlay;
class GameSuccess;

class GameMode : public Component, public PlayMode {
 public:
  enum class STATE : int32_t {
    NONE = 0,
    HOME = 1,
    IDLE = 2,
    PLAY = 3,
    FAIL = 4,
    SUCCESS = 5,
  };

  static void Describe(TypeBuilder<GameMode>& t);
  static const char* StateName(STATE state);

  void SetGameMain(Ref<GameMain> obj) { game_main_ = obj; }
  void Init();
  void ClearAll();
  void ChangeGameMode(const std::string& cmd) override;
  void ChangeGameModeSuccess(const std::string& cmd);
  void ChangeGameModeFail(const std::string& cmd);

  void StartHome();
  void StartIdle();
  void StartPlay();
  void StartSuccess();
  void StartFail();

  STATE GetState() const { return current_state_; }
  bool IsHome() const override { return current_state_ == STATE::HOME; }
  bool IsPlay() const override { return current_state_ == STATE::PLAY; }
  void ChangeState(STATE state) { current_state_ = state; }
  // Hides every child but "Canvas", then shows `child_name` and returns it; null
  // when there is no such child.
  Ref<GameObject> VisibleChildByName(const std::string& child_name);

  // The level the progression events name: the replayed stage's number in a
  // replay; empty (the stored progress plus one) otherwise.
  void SetPlayedLevel(std::optional<int64_t> level) { played_level_ = level; }

  Ref<GameMain> game_main_;
  // Result handler of the running game; empty until the first game start.
  CommandCallback callback;

 private:
  template <class Screen>
  Ref<Screen> WireScreen(const char* child, const CommandCallback& report);
  // Sets the state, resets the screen, shows its child and the in-game panel.
  template <class Screen>
  void Enter(STATE state, Ref<Screen>& screen, const char* child, const char* panel);
  void SendProgression(ProgressionStatus status);
  void ReportResult(const char* result);
  CommandCallback Bound(void (GameMode::*op)(const std::string&));

  Ref<GameHome> game_home_;
  Ref<GameIdle> game_idle_;
  Ref<GamePlay> game_play_;
  Ref<GameSuccess> game_success_;
  Ref<GameFail> game_fail_;
  Ref<Fade> fade_;
  STATE current_state_ = STATE::NONE;
  std::optional<int64_t> played_level_;
  bool isinit_ = false;
};

}  // namespace vellura
