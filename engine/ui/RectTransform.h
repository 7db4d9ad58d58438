#pragma once
// The layout of a user-interface element inside its parent's rectangle. The
// object's Transform stays: its local position (x, y) is added to the anchored
// position and its local scale scales the element and its children about the
// pivot, so animations of "position" and "scale" move UI too. Rotation is not
// applied to UI.
//
// Layout, in the parent's units (the canvas: screen pixels / scale factor):
//   anchor box = parent.min + parent.size * [anchorMin_, anchorMax_]
//   size       = anchor box size + sizeDelta_
//   pivot at   = anchor box min + anchor box size * pivot_ + anchoredPosition_
//   rect.min   = pivot at - size * pivot_
// So equal anchors give a fixed-size box (sizeDelta_ is its size), and anchors
// (0,0)-(1,1) stretch it with sizeDelta_ as the total inset (negative) or outset.
// An object under a canvas without a RectTransform fills its parent's rectangle.
//
// Scene form: {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [1, 1],
//              "pivot_": [0.5, 0.5], "anchoredPosition_": [0, 0], "sizeDelta_": [0, 0]}
// The setters work at any time, also on inactive objects.
#include "engine/core/ComponentType.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"

namespace vellura {

class RectTransform : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& t);

  const Vector2& anchorMin() const { return anchorMin_; }
  const Vector2& anchorMax() const { return anchorMax_; }
  const Vector2& pivot() const { return pivot_; }
  const Vector2& anchoredPosition() const { return anchoredPosition_; }
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
  void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
  void SetPivot(const Vector2& v) { pivot_ = v; }
  void SetAnchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
  void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }

  // This element's rectangle inside `parent` (both in the parent's units),
  // before the Transform's offset and scale.
  Rect LayoutIn(const Rect& parent) const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace vellura
