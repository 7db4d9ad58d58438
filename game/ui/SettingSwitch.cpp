/*
 * Holds no copy of the setting: IsOn reads the store each time, and both the flip and the label go
 * through it. Awake binds the click and looks up the label; OnEnable then refreshes the text,
 * unless it hides the switch.
 */
#include "game/ui/SettingSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Vibration.h"
#include "game/common/GameEvents.h"
#include "game/common/LocalizedText.h"
#include "game/common/ProgressKeys.h"

namespace vellura {

void SettingSwitch::Describe(TypeBuilder<SettingSwitch>& t) {
  t.Field("key_", &SettingSwitch::key_)
      .Field("on_key_", &SettingSwitch::on_key_)
      .Field("off_key_", &SettingSwitch::off_key_)
      .Field("needs_vibration_", &SettingSwitch::needs_vibration_);
}

void SettingSwitch::Awake() {
  gameObject().Require<Button>().onClick().AddListener([this] { Toggle(); });
  // Without a "Label" child label_ stays null, and the switch works with no text.
  if (Ref<GameObject> label = gameObject().Find("Label")) label_ = label->GetComponent<LocalizedText>();
}

void SettingSwitch::OnEnable() {
  if (needs_vibration_ && !world().Get<Vibration>().available()) {
    gameObject().SetActive(false);
    return;
  }
  Show();
}

bool SettingSwitch::IsOn() const { return ProgressKeys::IsOn(world().Get<Store>(), key_.c_str()); }

void SettingSwitch::Toggle() {
  // Written first, because Show reads the value back from the store.
  ProgressKeys::SetOn(world().Get<Store>(), key_.c_str(), !IsOn());
  Show();
  world().Get<GameEvents>().Emit("button");
}

void SettingSwitch::Show() {
  if (label_) label_->SetKey(IsOn() ? on_key_ : off_key_);
}

}  // namespace vellura
