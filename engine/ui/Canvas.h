#pragma once
// A screen-space canvas: the root of a user-interface tree drawn over the 3D
// scene. Its rectangle is the whole screen in canvas units (screen pixels / the
// scale factor of a CanvasScaler on the same object, 1 without one); elements
// below it are laid out by their RectTransforms and drawn parent first, then the
// children in order, so later siblings and children draw over earlier ones.
//
// Canvases are ordered by sortOrder_ (higher draws on top, and takes the pointer
// first); equal orders keep the scene tree order. A canvas below another canvas
// is an ordinary element of that canvas's tree: its rectangle comes from its
// RectTransform and its sortOrder_ is not used.
//
// Scene form: {"type": "Canvas", "sortOrder_": 0}
#include "engine/core/ComponentType.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector.h"

namespace vellura {

class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t);

  void OnEnable() override;
  void OnDisable() override;

  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The canvas rectangle in canvas units: (0, 0, screen width / scale, screen height / scale).
  Rect rect() const;
  // True when no enabled canvas sits above this one.
  bool isRootCanvas() const;

 private:
  int sortOrder_ = 0;
};

}  // namespace vellura
