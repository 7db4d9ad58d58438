/*
 * Reads the symbol switch from the store and applies it to an object tree by recursion.
 */
#include "game/gameplay/ColorSymbols.h"

#include "game/common/ProgressKeys.h"

namespace vellura {

bool ColorSymbols::Enabled(const Store& store) { return ProgressKeys::IsOn(store, ProgressKeys::kSymbols); }

void ColorSymbols::Show(GameObject& copy, bool on) {
  for (int i = 0; i < copy.childCount(); ++i) {
    GameObject& child = copy.GetChild(i);
    // The walk stops at a match, so objects below a symbol keep their own flags.
    if (child.name() == "Symbol") child.SetActive(on);
    else Show(child, on);
  }
}

}  // namespace vellura
