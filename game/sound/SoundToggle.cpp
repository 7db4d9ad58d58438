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
      .Field("on_key_", &SoundToggle::on_key_)
      .Field("off_key_", &SoundToggle::off_key_);
}

// Listened to from code rather than from the scene, so the switch works
// wherever the UI places it, without a path back to itself.
void SoundToggle::Awake() {
  gameObject().Require<Button>().onClick().AddListener([this] { Toggle(); });
  if (Ref<GameObject> label = gameObject().Find("Label")) label_ = label->GetComponent<LocalizedText>();
}

void SoundToggle::OnEnable() { Show(SoundSetting::IsEnabled(world().Get<Store>())); }

void SoundToggle::Toggle() {
  Store& store = world().Get<Store>();
  const bool enabled = !SoundSetting::IsEnabled(store);
  SoundSetting::Remember(store, enabled);
  Show(enabled);
  SoundSetting::Apply(enabled, *bgm_, *se_);
  GameEvents& events = world().Get<GameEvents>();
  events.Emit(enabled ? "sound_on" : "sound_off");
  // Heard only when sound has just come on: the click confirms it.
  events.Emit("button");
}

void SoundToggle::Show(bool enabled) {
  if (label_) label_->SetKey(enabled ? on_key_ : off_key_);
}

}  // namespace vellura
