#pragma once
// The player's sound settings, remembered in the store: music and effects each
// under its own key, and the first switch's key that held both. A store without
// them plays sound, so a player who never touched a switch (and every run that
// has no switch in its scene) hears the game as made; a store from before the
// two keys (only "Sound_Enabled") keeps its setting for both.
#include "game/common/ProgressKeys.h"

namespace vellura {

class SoundBGMBase;
class SoundSEBase;
class Store;

class SoundSetting {
 public:
  static constexpr const char* kKey = ProgressKeys::kSound;

  // Music or effects on (the dump's "enabled").
  static bool IsEnabled(const Store& store);
  static bool MusicOn(const Store& store);
  static bool EffectsOn(const Store& store);
  // Both together; stores and saves at once. A failed save is logged by the
  // store and the setting still holds for this run.
  static void Remember(Store& store, bool enabled);
  static void RememberMusic(Store& store, bool on);
  static void RememberEffects(Store& store, bool on);
  // Music and effects together.
  static void Apply(bool enabled, SoundBGMBase& bgm, SoundSEBase& se);
  // What the store holds, each on its own.
  static void ApplyStored(const Store& store, SoundBGMBase& bgm, SoundSEBase& se);
};

}  // namespace vellura
