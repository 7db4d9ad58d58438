/*
 * Wires the union point, the builder and the stage view together once. Init passes on the view
 * held at that moment, so SetGameView must come before the first Init or ClearAll.
 */
#include "game/stage/StageControll.h"

#include "engine/core/ComponentType.h"
#include "game/stage/StageBuilder.h"

namespace vellura {

void StageControll::Describe(TypeBuilder<StageControll>& /*t*/) {}

void StageControll::Init() {
  if (isinit_) return;
  union_point_ = &gameObject().Child("Common/UnionPoint");
  stage_builder_ = &gameObject().Require<StageBuilder>();
  stage_builder_->SetGameView(game_view_);
  isinit_ = true;
}

void StageControll::ClearAll() {
  Init();
  stage_builder_->ClearAll();
}

}  // namespace vellura
