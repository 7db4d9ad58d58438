#include "game/sound/SoundSetting.h"

#include "engine/io/Store.h"
#include "game/sound/SoundBGMBase.h"
#include "game/sound/SoundSEBase.h"

namespace vellura {

bool SoundSetting::IsEnabled(const Store& store) { return !store.HasKey(kKey) || store.GetInt(kKey) != 0; }

void SoundSetting::Remember(Store& store, bool enabled) {
  store.SetInt(kKey, enabled ? 1 : 0);
  store.Save();
}

void SoundSetting::Apply(bool enabled, SoundBGMBase& bgm, SoundSEBase& se) {
  bgm.SetEnableBgm(enabled);
  se.SetEnableSe(enabled);
}

}  // namespace vellura
