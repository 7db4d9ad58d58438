#pragma once
// Lays out the user-interface trees: where each element sits on screen. Drawing
// and hit tests walk the same layout, so what is hit is what is drawn.
#include <functional>
#include <optional>

#include "engine/core/Screen.h"

namespace vellura {

class Canvas;
class GameObject;
class Graphic;
class World;

// One graphic met by the walk.
struct UiPlacedGraphic {
  Graphic& graphic;
  Canvas& canvas;    // the root canvas
  Rect screen;       // pixels, bottom-left origin
  float pixelScale;  // pixels per unit of the graphic's own rectangle (vertical)
};

class UiLayout {
 public:
  // Calls `visit` for every enabled graphic on an active object below an enabled
  // root canvas, back to front (see Canvas for the order).
  static void ForEachGraphic(World& world, const std::function<void(const UiPlacedGraphic&)>& visit);
  // The rectangle of `object` in screen pixels; none when it is not below an
  // enabled canvas. The object need not be active.
  static std::optional<Rect> ScreenRect(const GameObject& object);
};

}  // namespace vellura
