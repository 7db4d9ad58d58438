/*
 * Hangs the line parents under one chain of nested objects and fills each through Lay(), so the
 * points laid at the start and those added later follow one placing rule.
 */
#include "bench/StillLines.h"

namespace vellura {

StillLines::StillLines(int points) {
  GameObject* up = nullptr;
  for (const char* name : {"App", "GameMain", "GameView", "DrawLine", "Clones"})
    up = &scene_.world().CreateObject(name, up);
  for (int l = 0; l < kLines; ++l) {
    lines_[l] = &scene_.world().CreateObject("LineParent", up);
    for (int p = 0; p < points; ++p) Lay(l);
  }
}

// Rows of 100 points, each line a unit to the side of the last.
void StillLines::Lay(int line) {
  GameObject& copy = scene_.world().Instantiate(scene_.point(), lines_[line]);
  // A count of 250 gives x = line + 0.5 and z = 0.02.
  const int p = lines_[line]->childCount();
  copy.transform().SetPosition(
      {static_cast<float>(line) + 0.01f * static_cast<float>(p % 100), 0.0f, 0.01f * static_cast<float>(p / 100)});
  copy.transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  copy.SetActive(true);
}

}  // namespace vellura
