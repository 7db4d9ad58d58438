#pragma once
// Keeps the player's records of the game on now: counts the tries of the stage
// being played (in memory; a failure is one more try, and one more in the
// stage's stored count of failures, which brings its hint), and when its success
// screen shows, gives the stars (StageStars), keeps the best and notes whether
// this clear ends the game (the last stage, the first time) for the next start.
//
// Scene form: {"type": "ProgressBoard", "view_": "App/GameMain/GameView"}
#include <map>

#include "engine/core/ComponentType.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "game/progress/StagePlayer.h"

namespace vellura {

class GameView;

class ProgressBoard : public Component {
 public:
  // The last success shown, for its result screen.
  struct Clear {
    int stage = -1;
    int tries = 0;
    int stars = 0;
    bool hinted = false;  // a hint was shown on the stage: one star fewer
    int previous_best = 0;
    bool ends_game = false;  // the last stage, cleared as the player's progress, ending not yet shown
  };

  static void Describe(TypeBuilder<ProgressBoard>& t);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetPlayer(InterfaceRef<StagePlayer> player) { player_ = player; }
  InterfaceRef<StagePlayer> player() const { return player_; }
  // The stage built now (0-based), -1 while none.
  int PlayedStage() const;
  int StageCount() const;
  // The stored "Stage_Index", never below 0.
  int Progress() const;
  // Cleared stages and the next one can be played.
  bool IsPlayable(int stage) const;
  const Clear& last_clear() const { return last_clear_; }
  // The try the current stage is at: 1 before any failure.
  int Try() const;
  // True once after the clear that ends the game: the next start tells it.
  bool TakeEndingDue();

  Ref<GameView> view_;

 private:
  void Hear(const std::string& event);
  void OnSuccess(int stage);

  InterfaceRef<StagePlayer> player_;
  std::map<int, int> failures_;  // by stage, since its last clear
  Clear last_clear_;
  bool ending_due_ = false;
  int listener_ = 0;
};

}  // namespace vellura
