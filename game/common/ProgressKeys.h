#pragma once
// Every store key of the player's progress and settings, in one place.
//
// Progress (only ever rises; a merge of two stores keeps the larger value, see
// DeclareMergeRules):
//   "Stage_Index"        stages cleared in normal games (written by GameMain only)
//   "Stage_Stars_<n>"    best stars, 1 to 3, of stage n (1 = the first stage)
//   "Ending_Shown"       1 once the player has been told every stage is cleared
//   "Stage_Fails_<n>"    failed attempts at stage n, 0 or more; two bring the hint
//   "Stage_Hints_<n>"    hints shown on stage n, 0 or more; any costs a star
// Settings (the player's last choice wins; 1 on, 0 off, absent means on):
//   "Sound_Enabled"      the first sound switch, music and effects together; read
//                        only while the two keys below are absent
//   "Music_Enabled", "Effects_Enabled", "Vibration_Enabled", "Symbols_Enabled"
//
// Read and written through Store's GetInt/SetInt only.
#include <string>

namespace vellura {

class Store;

class ProgressKeys {
 public:
  static constexpr const char* kStageIndex = "Stage_Index";
  static constexpr const char* kStarsPrefix = "Stage_Stars_";
  static constexpr const char* kEndingShown = "Ending_Shown";
  static constexpr const char* kFailsPrefix = "Stage_Fails_";
  static constexpr const char* kHintsPrefix = "Stage_Hints_";

  static constexpr const char* kSound = "Sound_Enabled";
  static constexpr const char* kMusic = "Music_Enabled";
  static constexpr const char* kEffects = "Effects_Enabled";
  static constexpr const char* kVibration = "Vibration_Enabled";
  static constexpr const char* kSymbols = "Symbols_Enabled";

  static constexpr int kMaxStars = 3;

  // The key of stage `stage` (0-based, as built): "Stage_Stars_1" for the first.
  static std::string StarsKey(int stage);
  // "Stage_Fails_1", "Stage_Hints_1" for the first stage, as StarsKey.
  static std::string FailsKey(int stage);
  static std::string HintsKey(int stage);
  // Adds one to a count key and saves at once, so it outlives this run.
  static void Count(Store& store, const std::string& key);
  // A setting: absent means on, 0 off, anything else on.
  static bool IsOn(const Store& store, const char* key);
  // The setting holds a value the game writes (0 or 1): one that does not is
  // as if absent, even before DropDamaged has run.
  static bool IsSet(const Store& store, const char* key);
  // Stores the setting and saves at once.
  static void SetOn(Store& store, const char* key, bool on);
  // Tells the store that progress keys only ever rise when two games' saves merge.
  static void DeclareMergeRules(Store& store);
  // Removes each key of this list holding a value the game never writes (a
  // setting not 0 or 1, stars not 1 to 3, "Ending_Shown" not 0 or 1, a count
  // below 0), one error line each; returns how many. "Stage_Index" and unknown
  // keys are left as they are.
  static int DropDamaged(Store& store);
};

}  // namespace vellura
