/*
 * Both methods pass through the one-time lookup, so clearing works before anyone has called Init.
 */
#include "game/stage_data/MapControll.h"

#include "engine/core/World.h"
#include "game/stage_data/MapBuilder.h"

namespace vellura {

void MapControll::Init() {
  if (isinit_) return;
  sources_ = &gameObject().Child("Sources");
  clones_ = &gameObject().Child("Clones");
  union_point_ = &gameObject().Child("Common/UnionPoint");
  sources_->SetActive(false);
  clones_->SetActive(true);
  map_builder_ = &gameObject().Require<MapBuilder>();
  // Set last, so an Init cut short by an exception runs again.
  isinit_ = true;
}

void MapControll::ClearAll() {
  Init();
  world().EmptyContainer(*clones_);
}

}  // namespace vellura
