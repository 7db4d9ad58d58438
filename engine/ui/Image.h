#pragma once
// A filled rectangle in its colour, or a sprite tinted by it: the picture
// data/images/<sprite>.png, stretched over the rectangle.
//
// Scene form: {"type": "Image", "color_": [1, 1, 1, 1], "sprite_": "retry",
//              "raycastTarget_": true}     ("sprite_" "" draws a plain quad)
#include <string>

#include "engine/ui/Graphic.h"

namespace vellura {

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t);

  const std::string& sprite() const { return sprite_; }
  void SetSprite(const std::string& name) { sprite_ = name; }

  void AddDrawItems(const Rect& screen, float pixel_scale, std::vector<UiDrawItem>& out) const override;

 private:
  std::string sprite_;
};

}  // namespace vellura
