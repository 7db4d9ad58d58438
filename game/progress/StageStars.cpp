/*
 * Scores a clear from its tries and hint use, and keeps each stage's best in the store under a key
 * of its own. The class has no state: a clear's stars come from ForClear, and Record writes them.
 * Stored stars are read through Best alone, so Record, Total and ToJson share its range check.
 */
#include "game/progress/StageStars.h"

#include <algorithm>
#include <string>

#include "engine/io/Store.h"
#include "game/common/ProgressKeys.h"

namespace vellura {

int StageStars::ForTries(int tries) {
  if (tries <= 1) return 3;
  return tries <= 3 ? 2 : 1;
}

int StageStars::ForClear(int tries, bool hinted) {
  const int stars = ForTries(tries);
  // Two tries with a hint give 2 - 1 = 1, and five give max(0, 1) = 1, because 0 is kept for a
  // stage never cleared.
  return hinted ? std::max(stars - 1, 1) : stars;
}

bool StageStars::Hinted(const Store& store, int stage) { return store.GetInt(ProgressKeys::HintsKey(stage)) > 0; }

int StageStars::Best(const Store& store, int stage) {
  const int stored = store.GetInt(ProgressKeys::StarsKey(stage));
  // A value the game never writes counts as none (and is dropped at start).
  return stored >= 1 && stored <= ProgressKeys::kMaxStars ? stored : 0;
}

bool StageStars::Record(Store& store, int stage, int stars) {
  // An equal result is no improvement: nothing is written and the caller gets false.
  if (stars <= Best(store, stage)) return false;
  store.SetInt(ProgressKeys::StarsKey(stage), stars);
  return true;
}

int StageStars::Total(const Store& store, int stage_count) {
  int total = 0;
  for (int stage = 0; stage < stage_count; ++stage) total += Best(store, stage);
  return total;
}

nlohmann::json StageStars::ToJson(const Store& store, int stage_count) {
  nlohmann::json stars = nlohmann::json::object();
  for (int stage = 0; stage < stage_count; ++stage)
    if (const int best = Best(store, stage); best > 0) stars[std::to_string(stage + 1)] = best;
  return stars;
}

}  // namespace vellura
