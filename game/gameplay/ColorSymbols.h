#pragma once
// A shape beside each colour (circle, triangle, square, diamond: authored as the
// children named "Symbol" of the colour templates, kept hidden there), so that a
// player who cannot tell two colours apart still tells the shapes. Shown unless the
// store switches them off ("Symbols_Enabled", ProgressKeys); read when a stage is
// built, so a change in the settings shows from the next stage on.
#include "engine/core/GameObject.h"

namespace vellura {

class Store;

class ColorSymbols {
 public:
  static bool Enabled(const Store& store);
  // Every object named "Symbol" in a fresh copy shown when `on`, hidden otherwise.
  static void Show(GameObject& copy, bool on);
};

}  // namespace vellura
