#pragma once
// A graphic that draws nothing but takes pointer hits: an invisible button face,
// or an area that keeps touches from what lies below it.
//
// Scene form: {"type": "HitArea"}   (also "raycastTarget_"; "color_" is unused)
#include "engine/ui/Graphic.h"

namespace vellura {

class HitArea : public Graphic {
 public:
  static void Describe(TypeBuilder<HitArea>& t) { DescribeGraphic(t); }

  void AddDrawItems(const Rect&, float, std::vector<UiDrawItem>&) const override {}
};

}  // namespace vellura
