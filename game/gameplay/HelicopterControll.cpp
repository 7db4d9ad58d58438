/*
 * Builds the stage's helicopters from their records and collects their failure reports. Create
 * ties each record to its helicopter in both directions, through `action_` and the failure
 * callback, and ReportFailure keeps the first reason, which also ends InFlight.
 */
#include "game/gameplay/HelicopterControll.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/gameplay/HelicopterAction.h"

namespace vellura {

void HelicopterControll::Describe(TypeBuilder<HelicopterControll>& /*t*/) {}

void HelicopterControll::ClearAll() {
  Init();
  ClearCopies();
  heli_list_->clear();
  fail_reason_.clear();
  failed_ = nullptr;
}

void HelicopterControll::Create(std::vector<HelicopterInfo>& heli_info) {
  for (HelicopterInfo& info : heli_info) {
    HelicopterAction& action = MakeCopy<HelicopterAction>(info.type, info.spawn_pos_, "helicopter");
    action.SetIdlePos(info.start_pos_);
    // The callback and the list both keep the record's address, so the vector must not be resized
    // or moved while they are in use.
    action.SetFailCallback([this, &info](const char* reason) { ReportFailure(info, reason); });
    action.ClearAll();
    info.action_ = &action;
    heli_list_->push_back(&info);
  }
}

void HelicopterControll::ReportFailure(HelicopterInfo& heli, const char* reason) {
  // When two helicopters hit each other, both may report; only the first reason and mark are kept.
  if (!fail_reason_.empty() || !game_mode_->IsPlay()) return;
  fail_reason_ = reason;
  failed_ = &heli;
  if (Ref<GameObject> mark = sources_->Find("FailMark")) {
    GameObject& copy = world().Instantiate(*mark, clones_.get());
    // The helicopter still exists here, as a crash reports before its wreck is destroyed.
    copy.transform().SetPosition(heli.action_->transform().position());
    copy.SetActive(true);
  }
}

bool HelicopterControll::InFlight() const {
  if (!game_mode_ || !game_mode_->IsPlay() || !fail_reason_.empty()) return false;
  for (const HelicopterInfo* info : *heli_list_)
    if (const HelicopterAction* heli = info->action_.get(); heli != nullptr && !heli->Settled()) return true;
  return false;
}

void HelicopterControll::ChangeDisplayEffect(int color, bool flg) {
  for (HelicopterInfo* info : *heli_list_) {
    // Any colour other than 4 picks out the records of that type.
    if (color != HELICOPTER_TYPE_NUM && info->type != color) continue;
    // A crashed helicopter is gone: it has no effect left to show.
    if (HelicopterAction* action = info->action_.get()) action->ChangeGuideEffect(flg);
  }
}

}  // namespace vellura
