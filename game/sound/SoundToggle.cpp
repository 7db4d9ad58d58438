#include "game/sound/SoundToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "game/common/GameEvents.h"
#include "game/common/LocalizedText.h"
#include "game/sound/SoundBGMBase.h"
#include "game/sound/SoundSEBase.h"
#include "game/sound/SoundSetting.h"

namespace vellura {

void SoundToggle::Describe(TypeBuilder<SoundToggle>& t) {
  t.Field("bgm_", &SoundToggle::bgm_)
      .Field("se_", &SoundToggle::se_)
      .Field("channel_", &SoundToggle::channel_)
      .Field("on_key_", &SoundToggle::on_key_)
      .Field("off_key_", &SoundToggle::off_key_);
}

// Listened to from code rather than from the scene, so the switch works
// wherever the UI places it, without a path back to itself.
void SoundToggle::Awake() {
  gameObject().Require<Button>().onClick().AddListener([this] { Toggle(); });
  if (Ref<GameObject> label = gameObject().Find("Label")) label_ = label->GetComponent<LocalizedText>();
}

void SoundToggle::OnEnable() { Show(IsOn()); }

bool SoundToggle::IsOn() const {
  const Store& store = world().Get<Store>();
  if (channel_ == "music") return SoundSetting::MusicOn(store);
  if (channel_ == "effects") return SoundSetting::EffectsOn(store);
  return SoundSetting::IsEnabled(store);
}

void SoundToggle::Toggle() {
  const bool on = !IsOn();
  Set(on);
  Show(on);
  GameEvents& events = world().Get<GameEvents>();
  // "sound_on" brings the music back while a game wants it.
  if (channel_ != "effects") events.Emit(on ? "sound_on" : "sound_off");
  // Heard only while effects are on: the click confirms them.
  events.Emit("button");
}

void SoundToggle::Set(bool on) {
  Store& store = world().Get<Store>();
  if (channel_ == "music") {
    SoundSetting::RememberMusic(store, on);
    bgm_->SetEnableBgm(on);
  } else if (channel_ == "effects") {
    SoundSetting::RememberEffects(store, on);
    se_->SetEnableSe(on);
  } else {
    SoundSetting::Remember(store, on);
    SoundSetting::Apply(on, *bgm_, *se_);
  }
}

void SoundToggle::Show(bool enabled) {
  if (label_) label_->SetKey(enabled ? on_key_ : off_key_);
}

}  // namespace vellura
