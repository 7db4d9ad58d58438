#pragma once
// Eight drawn lines that stand still, each `points` copies of the game's
// line-point template under a line parent as deep as the game's
// (App/GameMain/GameView/DrawLine/Clones/LineParent). Lay() adds a point to a
// line as a stroke does.
#include "bench/PointScene.h"

namespace vellura {

class StillLines {
 public:
  static constexpr int kLines = 8;

  explicit StillLines(int points);

  void Lay(int line);
  World& world() { return scene_.world(); }

 private:
  PointScene scene_;
  GameObject* lines_[kLines] = {};
};

}  // namespace vellura
