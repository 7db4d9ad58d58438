#pragma once
// Shows the text of a key of the player's texts (Texts) on the Text (a screen
// text) or the TextMesh (a label in the world) of its object, and shows it again
// when the language changes:
//   {"type": "LocalizedText", "key_": "retry"}
// Code that builds a text at run time names the key and fills its placeholders:
// SetKey("sound_off"), SetArg("n", "3") for "STAGE {n}"; SetKey("") blanks it.
// A label in the world has no box to fit; `maxWidth_` (world units, 0: none)
// shrinks it when a language's text is wider, so neighbours' labels stay apart:
//   {"type": "LocalizedText", "key_": "help", "maxWidth_": 3.2}
#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"
#include "game/common/Texts.h"

namespace vellura {

class TextMesh;

class LocalizedText : public Component {
 public:
  static void Describe(TypeBuilder<LocalizedText>& t);

  const std::string& key() const { return key_; }
  void SetKey(const std::string& key);
  void SetArg(const std::string& name, const std::string& value);
  void SetMaxWidth(float width) { maxWidth_ = width; }

  void OnEnable() override { Show(); }
  void Update() override;

 private:
  void Show();
  void FitLabel(TextMesh& label, const std::string& text);

  std::string key_;
  float maxWidth_ = 0.0f;
  float authored_size_ = 0.0f;  // the label's own size, before any fitting
  Texts::Args args_;
  uint32_t shown_revision_ = 0;
};

}  // namespace vellura
