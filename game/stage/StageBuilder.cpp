/*
 * Prepares the authored stages once, then builds one at a time on request. Init fills stage_info_,
 * stage_objects_ and stage_fault_, which share the stage index; a text in stage_fault_ marks a
 * stage that cannot be played while the others still can. ClearAll has to run before Create: it
 * runs Init, removes the copies the last stage left and hides the stage objects. Create then shows
 * one of them, hands its data to the controllers and puts copies of the building and hazard
 * templates under "Clones".
 */
#include "game/stage/StageBuilder.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/ComponentType.h"
#include "engine/core/SceneFaults.h"
#include "engine/core/World.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/MovingHazard.h"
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
  // Optional: without this child, a stage record that lists a hazard is reported as faulty by
  // HazardFault.
  hazards_ = self.Find("Hazards");
  if (hazards_) hazards_->SetActive(false);
  clones_ = &self.Child("Clones");
  object_ = &self.Child("Object");
  sources_->SetActive(false);
  clones_->SetActive(true);
  object_->SetActive(true);
  obj_name_map_.clear();
  // The value is the template's place among the children of "Sources", so the building template
  // has to stay the first child.
  obj_name_map_[kBuildingTemplate] = 0;
  stage_controll_ = &self.Require<StageControll>();
  // Stage data authored on this component is matched to the children by their order and gets no
  // fault check. Without it, each child brings its own StageRecord and is placed by its name.
  if (stage_info_.empty()) {
    GatherStageRecords();
  } else {
    // With fewer children than stages the object list ends up shorter than the stage count, which
    // is why Create checks the index against both.
    for (int i = 0; i < GetStageNum() && i < object_->childCount(); ++i)
      stage_objects_.push_back(&object_->GetChild(i));
    stage_fault_.assign(stage_info_.size(), "");
  }
  isinit_ = true;
}

void StageBuilder::GatherStageRecords() {
  const int count = object_->childCount();
  stage_info_.assign(static_cast<size_t>(count), StageInfo());
  stage_objects_.assign(static_cast<size_t>(count), nullptr);
  stage_fault_.assign(static_cast<size_t>(count), "");
  for (int i = 0; i < count; ++i) {
    GameObject& stage = object_->GetChild(i);
    const int index = StageIndexOf(stage.name());
    // A slot already taken means the same number twice. As count children must take count
    // different slots, passing this test for each leaves no slot null. With two children, Stage01
    // and Stage03 fail, because index 2 is past the end.
    if (index < 0 || index >= count || stage_objects_[static_cast<size_t>(index)])
      throw EngineError("StageBuilder: " + stage.Path() + ": stages are named Stage01 to Stage" +
                        (count < 10 ? "0" : "") + std::to_string(count) + ", each once");
    stage_objects_[static_cast<size_t>(index)] = &stage;
    ReadStage(stage, index);
  }
}

void StageBuilder::ReadStage(GameObject& stage, int stage_index) {
  std::string& fault = stage_fault_[static_cast<size_t>(stage_index)];
  const SceneFaults& faults = world().Get<SceneFaults>();
  // An error already recorded for this path is taken as the stage's fault, and its record is not
  // read.
  if (const std::string* error = faults.Find(stage.Path())) {
    fault = *error;
    return;
  }
  const Ref<StageRecord> record = stage.GetComponent<StageRecord>();
  const std::string where = faults.FileOf(stage.Path()) + ": " + stage.Path();
  // The first fault found is the one reported. Only a stage without one is copied into
  // stage_info_; a faulty stage keeps its empty entry, so the indices of the others do not shift.
  if (!record) {
    fault = where + ": no StageRecord";
  } else if (record->stage_info_.heli_info_.empty()) {
    fault = where + ": StageRecord.stage_info_.heli_info_: a stage needs a helicopter";
  } else if (const std::string hazard = HazardFault(record->stage_info_); !hazard.empty()) {
    fault = where + ": StageRecord.stage_info_.hazard_info_" + hazard;
  } else {
    stage_info_[static_cast<size_t>(stage_index)] = record->stage_info_;
  }
}

// "Stage01" is stage 0; anything else names no stage.
int StageBuilder::StageIndexOf(const std::string& name) {
  constexpr std::string_view kPrefix = "Stage";
  // At most four digits are taken, which keeps the number well inside an int. "Stage1" and
  // "Stage01" both give 0, so a scene with both is refused as a duplicate, and "Stage00" gives -1.
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 4 || name.rfind(kPrefix, 0) != 0) return -1;
  int number = 0;
  for (size_t i = kPrefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number - 1;
}

void StageBuilder::ClearAll() {
  Init();
  world().EmptyContainer(*clones_);
  for (int i = 0; i < object_->childCount(); ++i) object_->GetChild(i).SetActive(false);
}

bool StageBuilder::Create(int stage_index) {
  // A wrong index is the caller's mistake and throws, while a damaged stage is a matter of data
  // and returns false, so that GameView can tell the player.
  if (stage_index < 0 || stage_index >= GetStageNum() || stage_index >= static_cast<int>(stage_objects_.size()))
    throw std::out_of_range("stage " + std::to_string(stage_index) + " is out of range (" +
                            std::to_string(GetStageNum()) + " stages)");
  // Tested before anything is shown or created, so a refused stage leaves the field as ClearAll
  // left it.
  if (!StageFault(stage_index).empty()) {
    log().Error("stage " + std::to_string(stage_index) +
                " is damaged and cannot be played: " + StageFault(stage_index));
    return false;
  }
  StageInfo& info = stage_info_.at(static_cast<size_t>(stage_index));
  stage_objects_[static_cast<size_t>(stage_index)]->SetActive(true);
  game_view_->GetHelicopter()->Create(info.heli_info_);
  game_view_->GetCharacter()->Create(info.chara_info_);
  PlaceBuildings(info);
  PlaceHazards(info);
  if (!info.prior_line_info_.empty()) game_view_->GetDrawLine()->SettingPrior(info.prior_line_info_, stage_index);
  return true;
}

void StageBuilder::PlaceBuildings(const StageInfo& info) {
  // The template is taken for each building, so a stage without buildings needs none.
  for (const Vector3& p : info.building_pos_) {
    GameObject& copy = world().Instantiate(sources_->GetChild(obj_name_map_.at(kBuildingTemplate)), clones_.get());
    // Only x and z come from the record; the height is always 0.
    copy.transform().SetPosition({p.x, 0.0f, p.z});
  }
}

// Gives the first fault, or an empty text. It begins with the entry's index because ReadStage puts
// it right behind "hazard_info_": a cycle of 0 in the second hazard reads "hazard_info_[1].cycle_:
// ...".
std::string StageBuilder::HazardFault(const StageInfo& info) const {
  for (size_t i = 0; i < info.hazard_info_.size(); ++i) {
    const HazardInfo& hazard = info.hazard_info_[i];
    const std::string at = "[" + std::to_string(i) + "]";
    // PlaceHazards looks up the same template and requires a MovingHazard on it, so a wrong kind
    // is found here, before the stage is played.
    const Ref<GameObject> source = hazards_ ? hazards_->Find(hazard.kind_) : nullptr;
    if (hazard.kind_.empty() || !source || !source->GetComponent<MovingHazard>())
      return at + ".kind_: \"" + hazard.kind_ + "\" is no kind of moving hazard (Patrol, Gate)";
    // The negated comparison also turns down NaN, which "cycle_ <= 0" would let through.
    if (!(hazard.cycle_ > 0.0f)) return at + ".cycle_: a cycle lasts more than 0 seconds";
  }
  return "";
}

void StageBuilder::PlaceHazards(const StageInfo& info) {
  for (const HazardInfo& hazard : info.hazard_info_) {
    GameObject& copy = world().Instantiate(hazards_->Child(hazard.kind_), clones_.get());
    const Ref<HelicopterControll> fleet = game_view_->GetHelicopter();
    // The hazard gets a question to ask rather than an answer: whether the fleet flies is looked
    // up at each call, and a fleet that is gone counts as not flying.
    copy.Require<MovingHazard>().Place(hazard, [fleet] { return fleet && fleet->InFlight(); });
  }
}

}  // namespace vellura
