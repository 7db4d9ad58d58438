/*
 * A button click takes the current language from the world's Texts, passes it through Next and
 * sets the result, before the "button" event goes out.
 */
#include "game/ui/LanguageSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/GameEvents.h"
#include "game/common/Texts.h"

namespace vellura {

void LanguageSwitch::Describe(TypeBuilder<LanguageSwitch>&) {}

std::string LanguageSwitch::Next(const std::string& language) {
  const auto& languages = Texts::kLanguages;
  // Of two languages, index 1 leads to (1 + 1) % 2 = 0; an unlisted one gives the first.
  for (size_t i = 0; i < languages.size(); ++i)
    if (language == languages[i]) return languages[(i + 1) % languages.size()];
  return languages[0];
}

void LanguageSwitch::Awake() {
  gameObject().Require<Button>().onClick().AddListener([this] { Press(); });
}

void LanguageSwitch::Press() {
  Texts& texts = world().Get<Texts>();
  texts.SetLanguage(Next(texts.language()));
  world().Get<GameEvents>().Emit("button");
}

}  // namespace vellura
