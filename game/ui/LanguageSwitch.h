#pragma once
// The settings panel's language switch: a click moves to the next language the
// game speaks (English, 日本語, and round again), shows every text in it at once
// and remembers the choice (Texts::SetLanguage). Its label names the language in
// use in that language: the child "Label" shows the key "language_name".
//
//   {"type": "LanguageSwitch"} beside a Button
#include <string>

#include "engine/core/ComponentType.h"

namespace vellura {

class LanguageSwitch : public Component {
 public:
  static void Describe(TypeBuilder<LanguageSwitch>& t);
  // The language after `language` in Texts::kLanguages, the first after the last.
  static std::string Next(const std::string& language);

  void Awake() override;
  void Press();
};

}  // namespace vellura
