#pragma once
// One user-interface element under a screen point.
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"

namespace vellura {

class Canvas;
class GameObject;
class Graphic;

struct UiRaycastHit {
  Ref<Graphic> graphic;
  Ref<GameObject> gameObject;  // the graphic's object
  Ref<Canvas> canvas;          // the root canvas it is drawn on
  Rect screenRect;             // the element's rectangle in pixels, bottom-left origin
};

}  // namespace vellura
