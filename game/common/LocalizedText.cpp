#include "game/common/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace vellura {

void LocalizedText::Describe(TypeBuilder<LocalizedText>& t) { t.Field("key_", &LocalizedText::key_); }

void LocalizedText::SetKey(const std::string& key) {
  key_ = key;
  Show();
}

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
  shown_revision_ = texts.revision();
  if (Ref<Text> screen = gameObject().GetComponent<Text>()) screen->SetText(text);
  if (Ref<TextMesh> label = gameObject().GetComponent<TextMesh>()) label->SetText(text);
}

}  // namespace vellura
