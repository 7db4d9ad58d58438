/*
 * Builds the draw list by letting each graphic met in the layout walk append its own items, so
 * walk order becomes draw order.
 */
#include "engine/ui/UiDrawItem.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

namespace vellura {

std::vector<UiDrawItem> CollectUiDrawItems(World& world) {
  std::vector<UiDrawItem> items;
  UiLayout::ForEachGraphic(world, [&](const UiPlacedGraphic& placed) {
    placed.graphic.AddDrawItems(placed.screen, placed.pixelScale, items);
  });
  return items;
}

}  // namespace vellura
