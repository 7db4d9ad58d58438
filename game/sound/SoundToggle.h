#pragma once
// The player's sound switch on the in-game UI: a click turns music and effects
// off or on together, shows the new setting on its label and remembers it in the
// store (SoundSetting). Turning sound on brings the music back if a game is on.
//
// It sits on an object with a Button, which it listens to, and shows the setting
// on its child "Label" when there is one, as the text of a key of the player's
// texts (the Label's LocalizedText):
//   {"type": "SoundToggle", "bgm_": "Sound/BGM", "se_": "Sound/SE",
//    "on_key_": "sound_on", "off_key_": "sound_off"}
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class SoundBGMBase;
class SoundSEBase;
class LocalizedText;

class SoundToggle : public Component {
 public:
  static void Describe(TypeBuilder<SoundToggle>& t);

  void Awake() override;
  void OnEnable() override;
  void Toggle();

  Ref<SoundBGMBase> bgm_;
  Ref<SoundSEBase> se_;
  std::string on_key_;
  std::string off_key_;

 private:
  void Show(bool enabled);

  Ref<LocalizedText> label_;
};

}  // namespace vellura
