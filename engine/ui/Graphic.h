#pragma once
// Base of the user-interface elements that draw and take pointer hits: a colour
// (animations fade its alpha through AlphaTarget) and whether the pointer hits
// it. Its rectangle is its object's RectTransform laid out inside its canvas.
//
// Only an enabled graphic on an active object below an enabled canvas is drawn
// or hit; raycastTarget_ false lets the pointer pass through to what lies below.
// Setters work at any time, also before Awake and on inactive objects.
//
// Scene fields of every graphic: "color_" ([r, g, b], [r, g, b, a] or "#rrggbb(aa)"),
// "raycastTarget_" (true / false).
#include <vector>

#include "engine/anim/AlphaTarget.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Screen.h"
#include "engine/math/Color.h"

namespace vellura {

struct UiDrawItem;

class Graphic : public Component, public AlphaTarget {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  void SetAlpha(float alpha) override { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool hit) { raycastTarget_ = hit; }

  // Appends what this graphic draws in `screen` (pixels, bottom-left origin);
  // `pixel_scale` is pixels per canvas unit there (for font sizes).
  virtual void AddDrawItems(const Rect& screen, float pixel_scale, std::vector<UiDrawItem>& out) const = 0;

 protected:
  template <class T>
  static void DescribeGraphic(TypeBuilder<T>& t) {
    t.Field("color_", &Graphic::color_).Field("raycastTarget_", &Graphic::raycastTarget_);
  }

  Color color_;
  bool raycastTarget_ = true;
};

}  // namespace vellura
