/*
 * Makes coloured copies of the scene's templates and counts the arrivals they report. Init must
 * run before ClearCopies or MakeCopy, since both use the containers it finds.
 */
#include "game/gameplay/CopyController.h"

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/gameplay/ColorSymbols.h"

namespace vellura {

void CopyController::Init() {
  if (isinit_) return;
  sources_ = &gameObject().Child("Sources");
  clones_ = &gameObject().Child("Clones");
  sources_->SetActive(false);
  clones_->SetActive(true);
  ColorTemplates::Find(org_, *sources_);
  isinit_ = true;
}

void CopyController::ClearCopies() {
  world().EmptyContainer(*clones_);
  arrival_num_ = 0;
  // Read once here, so that copies made for the same stage agree.
  symbols_ = ColorSymbols::Enabled(world().Get<Store>());
}

GameObject& CopyController::PlaceCopy(int color, const Vector3& position, const char* what) {
  GameObject& copy = world().Instantiate(ColorTemplates::Of(org_, color, what), clones_.get());
  copy.transform().SetPosition(position);
  ColorSymbols::Show(copy, symbols_);
  copy.SetActive(true);
  return copy;
}

void CopyController::Wire(ColoredAction& action, int color) {
  action.SetGameMode(game_mode_);
  action.SetColor(color);
  // The callback tests this reference when it runs, so an arrival that finds it empty counts
  // nothing.
  Ref<CopyController> self = this;
  action.SetCallback([self] {
    if (self) self->AddArrivalNum();
  });
}

}  // namespace vellura
