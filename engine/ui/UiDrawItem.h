#pragma once
// What the user interface draws this frame, for the renderer: a flat list back to
// front (draw in order, each over the ones before). Free of GL so headless runs
// and tests read it too.
//
// Items come from enabled graphics on active objects below enabled root canvases,
// canvases by sort order then tree order, each canvas's tree parent first and
// children in order. Hit areas, fully transparent graphics and empty texts add
// nothing.
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/TextAnchor.h"
#include "engine/math/Color.h"

namespace vellura {

class World;

enum class UiDrawKind { kImage, kText };

struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::kImage;
  Rect rect;                                      // screen pixels, origin at the bottom-left
  Color color;                                    // the graphic's colour; alpha included, not premultiplied
  std::string sprite;                             // images: the sprite name, "" for a plain quad
  std::string text;                               // texts: UTF-8, lines split at '\n'
  float fontSize = 0.0f;                          // texts: pixels
  TextAnchor alignment = TextAnchor::kUpperLeft;  // texts: where the lines sit in `rect`
};

// The draw list of `world` on its current screen; empty without canvases.
std::vector<UiDrawItem> CollectUiDrawItems(World& world);

}  // namespace vellura
