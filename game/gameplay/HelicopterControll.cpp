#include "game/gameplay/HelicopterControll.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/gameplay/ColorTemplates.h"
#include "game/gameplay/HelicopterAction.h"

namespace vellura {

void HelicopterControll::Describe(TypeBuilder<HelicopterControll>& /*t*/) {}

void HelicopterControll::Init() {
  if (isinit_) return;
  sources_ = &gameObject().Child("Sources");
  clones_ = &gameObject().Child("Clones");
  sources_->SetActive(false);
  clones_->SetActive(true);
  ColorTemplates::Find(org_, *sources_);
  isinit_ = true;
}

void HelicopterControll::ClearAll() {
  Init();
  world().EmptyContainer(*clones_);
  heli_list_->clear();
  arrival_num_ = 0;
}

void HelicopterControll::Create(std::vector<HelicopterInfo>& heli_info) {
  for (HelicopterInfo& info : heli_info) {
    const GameObject& original = ColorTemplates::Of(org_, info.type, "helicopter");
    GameObject& copy = world().Instantiate(original, clones_.get());
    copy.transform().SetPosition(info.spawn_pos_);
    copy.SetActive(true);
    HelicopterAction& action = copy.Require<HelicopterAction>();
    action.SetGameMode(game_mode_);
    action.SetColor(info.type);
    action.SetIdlePos(info.start_pos_);
    action.ClearAll();
    Ref<HelicopterControll> self = this;
    action.SetCallback([self] {
      if (self) self->AddArrivalNum();
    });
    info.action_ = &action;
    heli_list_->push_back(&info);
  }
}

void HelicopterControll::ChangeDisplayEffect(int color, bool flg) {
  for (HelicopterInfo* info : *heli_list_) {
    if (color != HELICOPTER_TYPE_NUM && info->type != color) continue;
    // A crashed helicopter is gone: it has no effect left to show.
    if (HelicopterAction* action = info->action_.get()) action->ChangeGuideEffect(flg);
  }
}

}  // namespace vellura
