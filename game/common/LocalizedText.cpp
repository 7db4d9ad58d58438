/*
 * Turns a key and its arguments into text and writes it to the object's Text, its TextMesh or
 * both. Show does the work and notes the revision of the texts it used; Update compares that with
 * the current one and calls Show again after a language change.
 */
#include "game/common/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace vellura {

void LocalizedText::Describe(TypeBuilder<LocalizedText>& t) {
  t.Field("key_", &LocalizedText::key_).Field("maxWidth_", &LocalizedText::maxWidth_);
}

// An empty key shows nothing: a line that has nothing to say this time.
void LocalizedText::SetKey(const std::string& key) {
  key_ = key;
  if (!key_.empty()) return Show();
  if (Ref<Text> screen = gameObject().GetComponent<Text>()) screen->SetText("");
  if (Ref<TextMesh> label = gameObject().GetComponent<TextMesh>()) label->SetText("");
}

// Arguments are kept for later keys. Each call redraws, so with two placeholders the first call
// still shows the second one in braces.
void LocalizedText::SetArg(const std::string& name, const std::string& value) {
  args_[name] = value;
  Show();
}

void LocalizedText::Update() {
  if (shown_revision_ != world().Get<Texts>().revision()) Show();
}

void LocalizedText::Show() {
  if (key_.empty()) return;
  Texts& texts = world().Get<Texts>();
  const std::string text = texts.Format(key_, args_);
  // Read after Format, which may pick the language on first use and so raise the revision.
  shown_revision_ = texts.revision();
  if (Ref<Text> screen = gameObject().GetComponent<Text>()) screen->SetText(text);
  if (Ref<TextMesh> label = gameObject().GetComponent<TextMesh>()) {
    label->SetText(text);
    if (maxWidth_ > 0.0f) FitLabel(*label, text);
  }
}

void LocalizedText::FitLabel(TextMesh& label, const std::string& text) {
  // Taken once, before any shrinking, so repeated fittings do not shrink the label further.
  if (authored_size_ <= 0.0f) authored_size_ = label.size();
  Font* font = world().Get<RenderScene>().DefaultFont();
  const float width = font != nullptr ? font->Measure(text, authored_size_).x : 0.0f;
  // A width of 4 against a maxWidth_ of 3.2 gives 0.8 of the authored size; a text that fits gets
  // the full size back.
  label.SetSize(width > maxWidth_ ? authored_size_ * maxWidth_ / width : authored_size_);
}

}  // namespace vellura
