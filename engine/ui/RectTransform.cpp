/*
 * Computes an element's rectangle from its anchors, pivot, position and size, using only the
 * parent rectangle passed in.
 */
#include "engine/ui/RectTransform.h"

namespace vellura {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin_", &RectTransform::anchorMin_).Field("anchorMax_", &RectTransform::anchorMax_);
  t.Field("pivot_", &RectTransform::pivot_).Field("anchoredPosition_", &RectTransform::anchoredPosition_);
  t.Field("sizeDelta_", &RectTransform::sizeDelta_);
}

// Products are per axis. In a 200 x 100 parent at the origin, full stretch, a centred pivot and
// sizeDelta_ (-20, -20) give size 180 x 80, pivot at (100, 50) and min (10, 10).
Rect RectTransform::LayoutIn(const Rect& parent) const {
  const Vector2 parent_min{parent.x, parent.y};
  const Vector2 parent_size{parent.width, parent.height};
  const Vector2 box_min = parent_min + parent_size * anchorMin_;
  const Vector2 box_size = parent_size * (anchorMax_ - anchorMin_);
  const Vector2 size = box_size + sizeDelta_;
  const Vector2 pivot_at = box_min + box_size * pivot_ + anchoredPosition_;
  const Vector2 min = pivot_at - size * pivot_;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace vellura
