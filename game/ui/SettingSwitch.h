#pragma once
// An on/off switch of the player's settings that the game reads where it needs
// it ("Symbols_Enabled", "Vibration_Enabled"): a click flips the stored value,
// saves it and shows it on the child "Label", as the text of a key of the
// player's texts (the Label's LocalizedText). `needs_vibration_` hides the
// switch on a platform that cannot vibrate.
//
//   {"type": "SettingSwitch", "key_": "Symbols_Enabled",
//    "on_key_": "symbols_on", "off_key_": "symbols_off"}
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class LocalizedText;

class SettingSwitch : public Component {
 public:
  static void Describe(TypeBuilder<SettingSwitch>& t);

  void Awake() override;
  void OnEnable() override;
  void Toggle();
  bool IsOn() const;

  std::string key_;
  std::string on_key_;
  std::string off_key_;
  bool needs_vibration_ = false;

 private:
  void Show();

  Ref<LocalizedText> label_;
};

}  // namespace vellura
