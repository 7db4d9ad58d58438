#pragma once
// Finds the top canvas above a user-interface element, so that components sizing
// an element in reference units (the safe-area bands) can read its canvas scaler.
#include "engine/core/Ref.h"

namespace vellura {

class Canvas;
class CanvasScaler;
class RectTransform;

namespace Lib {

class RectTransformUtil {
 public:
  // The canvas on the element or its nearest ancestor with one, and from it the
  // top-most canvas of its tree. Null when there is none, with an error line.
  // Disabled canvases do not count: they neither draw nor lay anything out.
  static Ref<Canvas> GetRootCanvas(const RectTransform& rectTransform);
  // The scaler on that top-most canvas's object; null without a canvas or scaler.
  static Ref<CanvasScaler> GetRootCanvasScaler(const RectTransform& rectTransform);
};

}  // namespace Lib
}  // namespace vellura
