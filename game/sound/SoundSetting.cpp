/*
 * Reads the music and effects switches from the store, writes them back and passes them on to the
 * two players. Remembering and applying are separate steps: the first changes only the store, so a
 * caller that wants the change heard must apply it too, as SoundToggle does.
 */
#include "game/sound/SoundSetting.h"

#include "engine/io/Store.h"
#include "game/sound/SoundBGMBase.h"
#include "game/sound/SoundSEBase.h"

namespace vellura {
namespace {

// Its own key once the player has set it, else the first switch's.
bool OnOf(const Store& store, const char* key) {
  // An old store with only kSound = 0 reads as off for both; once kMusic is set to 1, music is on
  // and effects still follow kSound.
  if (ProgressKeys::IsSet(store, key)) return store.GetInt(key) != 0;
  return !ProgressKeys::IsSet(store, ProgressKeys::kSound) || store.GetInt(ProgressKeys::kSound) != 0;
}

}  // namespace

bool SoundSetting::IsEnabled(const Store& store) { return MusicOn(store) || EffectsOn(store); }

bool SoundSetting::MusicOn(const Store& store) { return OnOf(store, ProgressKeys::kMusic); }

bool SoundSetting::EffectsOn(const Store& store) { return OnOf(store, ProgressKeys::kEffects); }

void SoundSetting::Remember(Store& store, bool enabled) {
  // The channel keys are written too, since OnOf prefers them and an earlier choice would hide
  // this one.
  store.SetInt(kKey, enabled ? 1 : 0);
  store.SetInt(ProgressKeys::kMusic, enabled ? 1 : 0);
  store.SetInt(ProgressKeys::kEffects, enabled ? 1 : 0);
  store.Save();
}

void SoundSetting::RememberMusic(Store& store, bool on) { ProgressKeys::SetOn(store, ProgressKeys::kMusic, on); }

void SoundSetting::RememberEffects(Store& store, bool on) { ProgressKeys::SetOn(store, ProgressKeys::kEffects, on); }

void SoundSetting::Apply(bool enabled, SoundBGMBase& bgm, SoundSEBase& se) {
  bgm.SetEnableBgm(enabled);
  se.SetEnableSe(enabled);
}

void SoundSetting::ApplyStored(const Store& store, SoundBGMBase& bgm, SoundSEBase& se) {
  // Only what is off is applied: switching on at start would change nothing.
  if (!MusicOn(store)) bgm.SetEnableBgm(false);
  if (!EffectsOn(store)) se.SetEnableSe(false);
}

}  // namespace vellura
