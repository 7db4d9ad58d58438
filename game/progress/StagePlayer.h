#pragma once
// The game as the stage select and the progress board see it: it plays a
// chosen stage and says whether the game on now counts for the player's stars.
// The game main controller implements it.
namespace vellura {

class StagePlayer {
 public:
  // Plays `stage` (0-based): the stage the player's progress has reached as a
  // normal game, a cleared one as a replay that never changes "Stage_Index".
  virtual void PlayStage(int stage) = 0;
  // False in a developer game: it leaves the player's records alone.
  virtual bool CountsForProgress() const = 0;

 protected:
  ~StagePlayer() = default;
};

}  // namespace vellura
