#include "game/stage/StageBuilder.h"

#include <stdexcept>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageRecord.h"

namespace vellura {
namespace {

constexpr const char* kBuildingTemplate = "CharacterBuilding";

}  // namespace

void StageBuilder::Describe(TypeBuilder<StageBuilder>& t) { t.Field("stage_info_", &StageBuilder::stage_info_); }

void StageBuilder::Init() {
  if (isinit_) return;
  GameObject& self = gameObject();
  sources_ = &self.Child("Sources");
  clones_ = &self.Child("Clones");
  object_ = &self.Child("Object");
  sources_->SetActive(false);
  clones_->SetActive(true);
  object_->SetActive(true);
  obj_name_map_.clear();
  obj_name_map_[kBuildingTemplate] = 0;
  stage_controll_ = &self.Require<StageControll>();
  if (stage_info_.empty()) GatherStageRecords();
  isinit_ = true;
}

void StageBuilder::GatherStageRecords() {
  // Each stage file carries its record on its scenery object; the stage's index
  // is the object's place under "Object".
  for (int i = 0; i < object_->childCount(); ++i) {
    GameObject& stage = object_->GetChild(i);
    stage_info_.push_back(stage.Require<StageRecord>().stage_info_);
  }
}

void StageBuilder::ClearAll() {
  Init();
  world().EmptyContainer(*clones_);
  for (int i = 0; i < object_->childCount(); ++i) object_->GetChild(i).SetActive(false);
}

void StageBuilder::Create(int stage_index) {
  if (stage_index < 0 || stage_index >= GetStageNum() || stage_index >= object_->childCount())
    throw std::out_of_range("stage " + std::to_string(stage_index) + " is out of range (" +
                            std::to_string(GetStageNum()) + " stages)");
  StageInfo& info = stage_info_.at(static_cast<size_t>(stage_index));
  object_->GetChild(stage_index).SetActive(true);
  game_view_->GetHelicopter()->Create(info.heli_info_);
  game_view_->GetCharacter()->Create(info.chara_info_);
  PlaceBuildings(info);
  if (!info.prior_line_info_.empty()) game_view_->GetDrawLine()->SettingPrior(info.prior_line_info_, stage_index);
}

void StageBuilder::PlaceBuildings(const StageInfo& info) {
  // The template is taken for each building, so a stage without buildings needs none.
  for (const Vector3& p : info.building_pos_) {
    GameObject& copy = world().Instantiate(sources_->GetChild(obj_name_map_.at(kBuildingTemplate)), clones_.get());
    copy.transform().SetPosition({p.x, 0.0f, p.z});
  }
}

}  // namespace vellura
