#pragma once
// An invisible click area: a user-interface graphic that draws nothing but still
// takes pointer hits, so an empty stretch of the screen can act as a button (with
// a Button on the same object or above it) or keep touches from what lies below.
//
// Scene form: {"type": "ClickDetector"}   (also "raycastTarget_"; "color_" is unused)
#include "engine/ui/HitArea.h"

namespace vellura {

class ClickDetector : public HitArea {
 public:
  static void Describe(TypeBuilder<ClickDetector>& t) { DescribeGraphic(t); }
};

}  // namespace vellura
