#pragma once
// The player's sound switch, remembered in the store under its own key. A store
// without the key plays sound, so a player who never touched the switch (and
// every run that has no switch in its scene) hears the game as made.
namespace vellura {

class SoundBGMBase;
class SoundSEBase;
class Store;

class SoundSetting {
 public:
  static constexpr const char* kKey = "Sound_Enabled";

  static bool IsEnabled(const Store& store);
  // Stores and saves at once; a failed save is logged by the store and the
  // setting still holds for this run.
  static void Remember(Store& store, bool enabled);
  // Music and effects together.
  static void Apply(bool enabled, SoundBGMBase& bgm, SoundSEBase& se);
};

}  // namespace vellura
