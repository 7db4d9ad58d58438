/*
 * Builds the people of a stage from its layout records and keeps pointers to those records in one
 * shared list. ClearAll comes before Create, because it finds the templates and empties the list
 * that Create appends to. Create writes the new person into its record, and the highlighting,
 * target and result methods later reach the person through that pointer.
 */
#include "game/gameplay/CharacterControll.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/HelicopterControll.h"

namespace vellura {

void CharacterControll::Describe(TypeBuilder<CharacterControll>& t) {
  t.Field("result_start_", &CharacterControll::result_start_).Field("result_end_", &CharacterControll::result_end_);
  // No code calls these two: a result animation bound in the scene may.
  t.Operation("StartSuccess", &CharacterControll::StartSuccess)
      .Operation("RotationText", &CharacterControll::RotationText);
}

void CharacterControll::ClearAll() {
  Init();
  ClearCopies();
  chara_list_->clear();
}

void CharacterControll::Create(std::vector<CharacterInfo>& pos_list) {
  for (CharacterInfo& info : pos_list) {
    CharacterAction& action = MakeCopy<CharacterAction>(info.type, info.start_pos_, "person");
    action.ClearAll();
    info.action_ = &action;
    // The list keeps the address of the caller's element, so the vector must outlive the list's
    // use and must not reallocate meanwhile.
    chara_list_->push_back(&info);
  }
  LayOutResultRow();
  game_view_->GetHelicopter()->need_rescue_num_ = static_cast<int>(chara_list_->size());
}

void CharacterControll::LayOutResultRow() {
  // n people split the row into n + 1 equal parts, both ends left free.
  const float n = static_cast<float>(chara_list_->size());
  for (size_t i = 0; i < chara_list_->size(); ++i) {
    // With three people and a row from x = 0 to x = 8, places 1, 2 and 3 of 4 parts give x = 2, 4
    // and 6.
    const float place = static_cast<float>(i) + 1.0f;
    (*chara_list_)[i]->action_->SetResultPos(result_start_ + (result_end_ - result_start_) * place / (n + 1.0f));
  }
}

void CharacterControll::Update() {
  if (!isinit_) return;
  // An empty list meets the count at once, so a stage without people succeeds as soon as play
  // begins.
  if (arrival_num_ >= static_cast<int>(chara_list_->size()) && game_mode_->IsPlay())
    game_mode_->ChangeGameMode("success");
}

void CharacterControll::ChangeDisplayEffect(int color, bool flg) {
  for (CharacterInfo* info : *chara_list_) {
    if (color != CHARACTER_TYPE_NUM && info->type != color) continue;
    info->action_->ChangeGuideEffect(flg);
  }
}

void CharacterControll::ShowTarget(int color, const Vector3& at, float range) {
  for (CharacterInfo* info : *chara_list_) {
    CharacterAction& person = *info->action_;
    const Vector3 d = person.GetRescuePos() - at;
    const bool aimed = info->type == color && !person.IsRescue() && std::hypot(d.x, d.z) <= range;
    // Calls the person only when the mark changes, though this runs at every fixed step of the
    // line drawing.
    if (person.IsTarget() != aimed) person.ShowTarget(aimed);
  }
}

void CharacterControll::StartSuccess() {
  for (CharacterInfo* info : *chara_list_) {
    info->action_->gameObject().SetActive(true);
    info->action_->StartWalk();
  }
}

void CharacterControll::RotationText() {
  for (CharacterInfo* info : *chara_list_) info->action_->RotationText();
}

}  // namespace vellura
