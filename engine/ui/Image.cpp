/*
 * Turns an image into at most one draw item filling its laid-out rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiDrawItem.h"

namespace vellura {

void Image::Describe(TypeBuilder<Image>& t) {
  DescribeGraphic(t);
  t.Field("sprite_", &Image::sprite_);
}

void Image::AddDrawItems(const Rect& screen, float /*pixel_scale*/, std::vector<UiDrawItem>& out) const {
  // Fully transparent images add no item, with or without a sprite.
  if (color_.a <= 0.0f) return;
  UiDrawItem item;
  item.kind = UiDrawKind::kImage;
  item.rect = screen;
  item.color = color_;
  item.sprite = sprite_;
  out.push_back(std::move(item));
}

}  // namespace vellura
