#pragma once
// The stars of a cleared stage and the best of each stage in the store. The
// rule is by tries, which the result screen can say in one line: cleared at the
// first try 3 stars, at the second or third 2, later 1. A stage whose hint was
// ever shown earns one star fewer, never below one: the player has seen its
// solution. A stage's best never goes down; a stage never cleared has 0.
#include <nlohmann/json.hpp>

namespace vellura {

class Store;

class StageStars {
 public:
  // `tries` counts the clearing one: 1 is the first try.
  static int ForTries(int tries);
  // The stars of a clear at `tries`, one fewer (at least one) when `hinted`.
  static int ForClear(int tries, bool hinted);
  // Whether the store holds a hint shown on `stage` (0-based).
  static bool Hinted(const Store& store, int stage);
  // The stored best of `stage` (0-based), 0 when none.
  static int Best(const Store& store, int stage);
  // Keeps `stars` as the best of `stage` when it beats the stored one; true when
  // it did. Not saved here: the end of the success screen saves it (with the
  // raised progress in a normal game).
  static bool Record(Store& store, int stage, int stars);
  // The stars of every stage below `stage_count` that has some.
  static int Total(const Store& store, int stage_count);
  // {"1": 3, "4": 1}: the best of each cleared stage, by stage number.
  static nlohmann::json ToJson(const Store& store, int stage_count);
};

}  // namespace vellura
