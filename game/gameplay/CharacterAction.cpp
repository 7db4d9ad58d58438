/*
 * Drives one person through step routines: Update calls the member function that update_func_
 * points to, and each change of the model's animation also picks the routine. Init starts in Idle,
 * StartRescue switches to Inert, and StartWalk to Walk, which hands over to Dance near the result
 * place. StartWalk reads the helicopter stored by StartRescue and the place given to SetResultPos,
 * so both must come first.
 */
#include "game/gameplay/CharacterAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/common/GameEvents.h"
#include "game/gameplay/Segment.h"

namespace vellura {
namespace {

constexpr const char* kAnimParameter = "anim_num";

}  // namespace

void CharacterAction::Describe(TypeBuilder<CharacterAction>& t) {
  t.Field("stop_range_", &CharacterAction::stop_range_).Field("result_speed_", &CharacterAction::result_speed_);
}

void CharacterAction::Init() {
  if (isinit_) return;
  effect_ = &gameObject().Child("Effects");
  effect_->SetActive(false);
  target_ = gameObject().Find("Target");
  ShowTarget(false);
  text_ = &gameObject().Child("Texts");
  text_->SetActive(true);
  help_text_ = &text_->Child("Text01");
  rescue_text_ = &text_->Child("Text02");
  help_text_->SetActive(true);
  rescue_text_->SetActive(true);
  // Taken before StartWalk can move the person, so GetRescuePos keeps giving the waiting place.
  rescue_pos_ = transform().position();
  animator_ = &gameObject().GetChild(0).Require<Animator>();
  animator_->SetInteger(kAnimParameter, IDLE);
  text_anim_ = &text_->Require<Animator>();
  text_anim_->SetInteger(kAnimParameter, IDLE);
  update_func_ = &CharacterAction::Idle;
  isinit_ = true;
}

void CharacterAction::OnEnable() {
  if (!animator_) return;  // a new copy: Init has not run yet
  animator_->SetInteger(kAnimParameter, IDLE);
  update_func_ = &CharacterAction::Idle;
}

// Before Init the pointer is Inert, so an update that comes early does nothing.
void CharacterAction::Update() { (this->*update_func_)(); }

const char* CharacterAction::RoutineName() const {
  if (update_func_ == &CharacterAction::Idle) return "Idle";
  if (update_func_ == &CharacterAction::Walk) return "Walk";
  if (update_func_ == &CharacterAction::Dance) return "Dance";
  return "Inert";
}

void CharacterAction::Idle() {
  // The help label goes when the flight starts.
  if (InPlay() && help_text_->activeSelf()) {
    text_anim_->SetEnabled(false);
    help_text_->SetActive(false);
  }
}

void CharacterAction::StartRescue(Ref<GameObject> heli) {
  if (is_rescue_) return;
  // Set before the event and the callback, so they go out once per person, even if one of them
  // leads back into this method.
  is_rescue_ = true;
  heli_transform_ = heli;
  animator_->SetEnabled(true);
  rescue_text_->SetActive(true);
  effect_->SetActive(false);
  animator_->SetInteger(kAnimParameter, RESCUE);
  text_anim_->SetInteger(kAnimParameter, RESCUE);
  update_func_ = &CharacterAction::Inert;
  world().Get<GameEvents>().Emit("rescue");
  callback_();
}

void CharacterAction::StartWalk() {
  // The walk starts where the helicopter is now, not at the place of rescue.
  transform().SetPosition(heli_transform_->transform().position());
  start_time_ = static_cast<float>(world().time().Now());
  start_pos_ = transform().position();
  distance_ = vec::Distance(start_pos_, result_pos_);
  animator_->SetInteger(kAnimParameter, WALK);
  update_func_ = &CharacterAction::Walk;
}

void CharacterAction::Walk() {
  const float elapsed = static_cast<float>(world().time().Now()) - start_time_;
  const Vector3 position =
      segment::Position(start_pos_, result_pos_, segment::Fraction(elapsed, distance_, result_speed_));
  transform().SetPosition(position);
  // The comparison is strict, so with stop_range_ at its default of 0 the walk would never end;
  // the scene has to set a positive value.
  if (vec::Distance(position, result_pos_) < stop_range_) {
    animator_->SetInteger(kAnimParameter, DANCE);
    update_func_ = &CharacterAction::Dance;
  }
  const Quaternion look = Quaternion::LookRotation(result_pos_ - position, vec::kUp);
  // The right factor applies first: it turns the model's FORWARD onto the engine's forward axis,
  // and look then points that axis at the result place.
  transform().SetRotation(look * Quaternion::FromToRotation(FORWARD, vec::kForward));
}

void CharacterAction::Dance() { transform().SetEulerAngles(RESULT_ROT); }

void CharacterAction::RotationText() {
  for (int i = 0; i < text_->childCount(); ++i) {
    Transform& label = text_->GetChild(i).transform();
    const Vector3 e = label.eulerAngles();
    // Only the tilt about x is removed: a label at (30, 90, 0) ends at (0, 90, 0).
    label.SetEulerAngles({0.0f, e.y, e.z});
  }
}

void CharacterAction::ChangeGuideEffect(bool flg) { effect_->SetActive(flg); }

void CharacterAction::ShowTarget(bool flg) {
  if (target_) target_->SetActive(flg);
}

}  // namespace vellura
