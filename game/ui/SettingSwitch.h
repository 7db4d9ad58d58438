#pragma once
// An on/off switch of the player's settings that the game reads where it needs
// it ("Symbols_Enabled", "Vibration_Enabled"): a click flips the stored value,
// saves it and shows it on the Text of the child "Label". `needs_vibration_`
// hides the switch on a platform that cannot vibrate.
//
//   {"type": "SettingSwitch", "key_": "Symbols_Enabled",
//    "on_text_": "SYMBOLS ON", "off_text_": "SYMBOLS OFF"}
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class Text;

class SettingSwitch : public Component {
 public:
  static void Describe(TypeBuilder<SettingSwitch>& t);

  void Awake() override;
  void OnEnable() override;
  void Toggle();
  bool IsOn() const;

  std::string key_;
  std::string on_text_;
  std::string off_text_;
  bool needs_vibration_ = false;

 private:
  void Show();

  Ref<Text> label_;
};

}  // namespace vellura
