#pragma once
// A screen's dimming that leaves a square spot undimmed around what is marked
// Spotlit (the crash), seen through the main camera: the rest of its rectangle
// is drawn in its colour as up to four bands around the spot. Without a marked
// object, or outside the screen, it dims the whole rectangle.
//
// Scene form: {"type": "SpotlightDim", "color_": [0, 0, 0, 0], "raycastTarget_": false}
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace vellura {

class SpotlightDim : public Graphic {
 public:
  static void Describe(TypeBuilder<SpotlightDim>& t);

  void AddDrawItems(const Rect& screen, float pixel_scale, std::vector<UiDrawItem>& out) const override;
  // The undimmed spot in screen pixels (origin bottom-left), none when nothing
  // is marked or no camera shows it.
  std::optional<Rect> Spot() const;
};

}  // namespace vellura
