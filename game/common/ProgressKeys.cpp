/*
 * Builds the per-stage keys, writes counts and settings, and weeds out values that break the rules
 * for their key. Checked tells whether a key falls under those rules and Valid which values it may
 * hold; IsSet applies Valid to one setting, DropDamaged applies both to the whole store. Count and
 * SetOn save at once, while DropDamaged makes no Save call itself.
 */
#include "game/common/ProgressKeys.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/Store.h"

namespace vellura {
namespace {

// Searching backwards from position 0 can match only at the very start.
bool HasPrefix(const std::string& key, const char* prefix) { return key.rfind(prefix, 0) == 0; }

bool IsStarsKey(const std::string& key) { return HasPrefix(key, ProgressKeys::kStarsPrefix); }

bool IsCountKey(const std::string& key) {
  return HasPrefix(key, ProgressKeys::kFailsPrefix) || HasPrefix(key, ProgressKeys::kHintsPrefix);
}

// Any key that is neither stars nor a count gets the 0 or 1 rule, so DropDamaged asks Checked
// first; otherwise a "Stage_Index" of 5 would be dropped.
bool Valid(const std::string& key, int value) {
  if (IsStarsKey(key)) return value >= 1 && value <= ProgressKeys::kMaxStars;
  if (IsCountKey(key)) return value >= 0;
  return value == 0 || value == 1;
}

bool Checked(const std::string& key) {
  static constexpr std::array kFlags{ProgressKeys::kEndingShown, ProgressKeys::kSound,     ProgressKeys::kMusic,
                                     ProgressKeys::kEffects,     ProgressKeys::kVibration, ProgressKeys::kSymbols};
  for (const char* flag : kFlags)
    if (key == flag) return true;
  return IsStarsKey(key) || IsCountKey(key);
}

}  // namespace

std::string ProgressKeys::StarsKey(int stage) { return kStarsPrefix + std::to_string(stage + 1); }

std::string ProgressKeys::FailsKey(int stage) { return kFailsPrefix + std::to_string(stage + 1); }

std::string ProgressKeys::HintsKey(int stage) { return kHintsPrefix + std::to_string(stage + 1); }

void ProgressKeys::Count(Store& store, const std::string& key) {
  // A negative count restarts from zero: -4 becomes 1.
  store.SetInt(key, std::max(store.GetInt(key), 0) + 1);
  store.Save();
}

// Settings get no rule here: keeping the larger value would turn a switch set to 0 back on when
// merged with a 1.
void ProgressKeys::DeclareMergeRules(Store& store) {
  store.SetMergeRule(kStageIndex, Store::MergeRule::kLargest);
  store.SetMergeRule(std::string(kStarsPrefix) + "*", Store::MergeRule::kLargest);
  store.SetMergeRule(kEndingShown, Store::MergeRule::kLargest);
  store.SetMergeRule(std::string(kFailsPrefix) + "*", Store::MergeRule::kLargest);
  store.SetMergeRule(std::string(kHintsPrefix) + "*", Store::MergeRule::kLargest);
}

// A damaged value such as 7 reads as on here, while IsSet rejects it.
bool ProgressKeys::IsOn(const Store& store, const char* key) { return !store.HasKey(key) || store.GetInt(key) != 0; }

bool ProgressKeys::IsSet(const Store& store, const char* key) {
  return store.HasKey(key) && Valid(key, store.GetInt(key));
}

void ProgressKeys::SetOn(Store& store, const char* key, bool on) {
  store.SetInt(key, on ? 1 : 0);
  store.Save();
}

int ProgressKeys::DropDamaged(Store& store) {
  std::vector<std::string> damaged;
  // Keys are collected first and deleted in a second loop, so the store's values do not change
  // while they are being walked.
  for (const auto& [key, value] : store.values())
    if (Checked(key) && !Valid(key, value)) damaged.push_back(key);
  for (const std::string& key : damaged) {
    store.world().log().Error("store: " + key + " holds " + std::to_string(store.GetInt(key)) +
                              ", which the game never writes; it is ignored");
    store.DeleteKey(key);
  }
  return static_cast<int>(damaged.size());
}

}  // namespace vellura
