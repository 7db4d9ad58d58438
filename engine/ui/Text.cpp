/*
 * Exposes the text fields and the SetText operation to scenes, and emits at most one draw item.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiDrawItem.h"

namespace vellura {

void Text::Describe(TypeBuilder<Text>& t) {
  DescribeGraphic(t);
  t.Field("text_", &Text::text_).Field("fontSize_", &Text::fontSize_).Field("alignment_", &Text::alignment_);
  t.Operation("SetText", &Text::SetText);
}

void Text::AddDrawItems(const Rect& screen, float pixel_scale, std::vector<UiDrawItem>& out) const {
  // A zero or negative font size draws nothing instead of failing.
  if (text_.empty() || color_.a <= 0.0f || fontSize_ <= 0) return;
  UiDrawItem item;
  item.kind = UiDrawKind::kText;
  item.rect = screen;
  item.color = color_;
  item.text = text_;
  // Converts canvas units to pixels: size 48 at scale 1.5 becomes 72.
  item.fontSize = static_cast<float>(fontSize_) * pixel_scale;
  item.alignment = alignment_;
  out.push_back(std::move(item));
}

}  // namespace vellura
