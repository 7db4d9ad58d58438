#pragma once
// A sound switch of the player: a click turns its channel off or on, shows the
// new setting on its label and remembers it in the store (SoundSetting). The
// channel is "music", "effects", or empty for both together. Music coming on
// comes back at once if a game is on.
//
// It sits on an object with a Button, which it listens to, and shows the setting
// on its child "Label" when there is one, as the text of a key of the player's
// texts (the Label's LocalizedText):
//   {"type": "SoundToggle", "bgm_": "Sound/BGM", "se_": "Sound/SE", "channel_": "music",
//    "on_key_": "music_on", "off_key_": "music_off"}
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
  // The channel's stored setting.
  bool IsOn() const;

  Ref<SoundBGMBase> bgm_;
  Ref<SoundSEBase> se_;
  std::string channel_;
  std::string on_key_;
  std::string off_key_;

 private:
  void Show(bool enabled);
  void Set(bool on);

  Ref<LocalizedText> label_;
};

}  // namespace vellura
