#pragma once
// Fits its user-interface rectangle to the screen's safe area (the part that no
// notch or rounded corner covers) by setting the anchors; the authored offsets
// stay, so with zero offsets under a full-screen parent the rectangle is exactly
// the safe area. Works only in frames in which the screen size changed: a new safe
// area on a screen of the same size is not seen.
//
// Scene form: {"type": "SimpleSafeArea"} on an object with a RectTransform.
#include "engine/core/ComponentType.h"
#include "engine/core/Screen.h"

namespace vellura {

class World;

class SimpleSafeArea : public Component {
 public:
  static void Describe(TypeBuilder<SimpleSafeArea>& t);

  void Update() override;

  // False when the screen is the size seen last; otherwise stores it and returns true.
  bool CheckUpdateScreenSize();
  // A copy of the screen's safe area, in pixels from the bottom-left.
  static Rect GetSafeArea(const World& world);

  int pre_w = 0;
  int pre_h = 0;
};

}  // namespace vellura
