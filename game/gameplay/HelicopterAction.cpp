/*
 * Flies one helicopter through a step routine held in a member pointer, which FixedUpdate calls
 * and which hands over by replacing the pointer: Spawn, Idle, Moving, then Rescue or Inert.
 * Movement is cut into segments: StartSegment notes the time, place and length, and Interpolate
 * sets the position from the time elapsed since, so a new target needs a new segment first.
 * Contacts come in through OnTriggerEnter, which switches to Rescue for the right person and to
 * Inert for a crash. The idle position must be set before ClearAll, because Init starts the first
 * segment toward it.
 */
#include "game/gameplay/HelicopterAction.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/common/GameEvents.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/Hazard.h"
#include "game/gameplay/Segment.h"

namespace vellura {
namespace {

constexpr const char* kAnimParameter = "anim_num";
constexpr float kRadToDeg = 57.29578f;

// Anything with neither component on it or above it counts as a building, whatever it is.
const char* CrashCause(const GameObject& touched) {
  if (touched.GetComponentInParent<HelicopterAction>()) return "helicopter";
  if (touched.GetComponentInParent<Hazard>()) return "hazard";
  return "building";
}

}  // namespace

void HelicopterAction::Describe(TypeBuilder<HelicopterAction>& t) {
  t.Field("move_speed_", &HelicopterAction::move_speed_)
      .Field("rise_speed_", &HelicopterAction::rise_speed_)
      .Field("end_range_", &HelicopterAction::end_range_)
      .Field("rot_speed_", &HelicopterAction::rot_speed_)
      .Field("tilt_speed_", &HelicopterAction::tilt_speed_)
      .Field("rescue_time_", &HelicopterAction::rescue_time_)
      .Field("rescue_range_", &HelicopterAction::rescue_range_)
      .Field("character_layer_", &HelicopterAction::character_layer_)
      .Field("union_layer_", &HelicopterAction::union_layer_)
      .Field("destroy_time_", &HelicopterAction::destroy_time_)
      .Field("destroy_effect_", &HelicopterAction::destroy_effect_)
      .Field("impact_effect_", &HelicopterAction::impact_effect_);
}

void HelicopterAction::Init() {
  // Repeated ClearAll calls end here, so the approach from the spawn position starts only once.
  if (isinit_) return;
  tilt_ = &gameObject().Child("Tilt");
  ladder_ = &tilt_->Child("Ladder");
  shadow_ = &gameObject().Child("Shadow");
  effect_ = &gameObject().Child("Effects");
  shadow_->SetActive(true);
  effect_->SetActive(false);
  StartSegment(idle_pos_);
  animator_ = &gameObject().Require<Animator>();
  animator_->SetInteger(kAnimParameter, IDLE);
  ladder_anim_ = &ladder_->Require<Animator>();
  ladder_anim_->SetInteger(kAnimParameter, IDLE);
  update_func_ = &HelicopterAction::Spawn;
  isinit_ = true;
}

// An initialised helicopter that is enabled again goes straight to waiting; it does not repeat the
// approach.
void HelicopterAction::OnEnable() {
  if (!animator_) return;  // a new copy: Init has not run yet
  animator_->SetInteger(kAnimParameter, IDLE);
  update_func_ = &HelicopterAction::Idle;
}

// The pointer starts as Inert, so a step that comes before Init does nothing.
void HelicopterAction::FixedUpdate() { (this->*update_func_)(); }

const char* HelicopterAction::RoutineName() const {
  if (update_func_ == &HelicopterAction::Spawn) return "Spawn";
  if (update_func_ == &HelicopterAction::Idle) return "Idle";
  if (update_func_ == &HelicopterAction::Moving) return "Moving";
  if (update_func_ == &HelicopterAction::Rescue) return "Rescue";
  return "Inert";
}

void HelicopterAction::StartSegment(const Vector3& target) {
  start_time_ = static_cast<float>(world().time().Now());
  start_pos_ = transform().position();
  distance_ = vec::Distance(start_pos_, target);
}

// The position is worked out afresh from the segment's start, not added up step by step, so
// rounding errors do not build up.
float HelicopterAction::Interpolate(const Vector3& target, float speed) {
  const float elapsed = static_cast<float>(world().time().Now()) - start_time_;
  const Vector3 position = segment::Position(start_pos_, target, segment::Fraction(elapsed, distance_, speed));
  transform().SetPosition(position);
  return vec::Distance(position, target);
}

Vector3 HelicopterAction::LinePoint(int index) const { return line_parent_->GetChild(index).transform().position(); }

void HelicopterAction::StartLerp() {
  if (!InPlay()) return;
  StartSegment(LinePoint(current_line_index_));
}

void HelicopterAction::Spawn() {
  const float d = Interpolate(idle_pos_, move_speed_);
  if (d < end_range_) {
    transform().SetPosition(idle_pos_);
    update_func_ = &HelicopterAction::Idle;
    // A line may already have been set during the approach; the guide effect then stays hidden.
    if (!line_parent_) effect_->SetActive(true);
    return;
  }
  TurnToward(idle_pos_);
}

void HelicopterAction::Idle() {
  if (effect_->activeSelf() && line_parent_) effect_->SetActive(false);
  if (!InPlay()) return;
  animator_->SetInteger(kAnimParameter, MOVING);
  update_func_ = &HelicopterAction::Moving;
  // Starts the clock of the first segment now; otherwise the time spent waiting would count as
  // time flown.
  StartLerp();
  effect_->SetActive(false);
}

void HelicopterAction::Moving() {
  if (!InPlay()) return;
  const Vector3 target = LinePoint(current_line_index_);
  const float d = Interpolate(target, move_speed_);
  if (d < end_range_) {
    // With 8 points the targets are 0, 3 and 6; the next index, 9, is past the end, so it is set
    // to 7 and the flight fails.
    current_line_index_ += 3;
    const int count = line_parent_->childCount();
    if (current_line_index_ < count) {
      StartLerp();
      return;
    }
    // Ran out of line without finding its person.
    current_line_index_ = count - 1;
    // Must come before the mode change: the fleet ignores a reason that reaches it outside PLAY.
    fail_callback_("line_end");
    game_mode_->ChangeGameMode("fail");
    return;
  }
  TurnToward(target);
  RollToward(target);
}

void HelicopterAction::Rescue() {
  if (!InPlay()) return;
  const float d = Interpolate(rescue_pos_, rise_speed_);
  if (d < rescue_range_) {
    ladder_anim_->SetInteger(kAnimParameter, EXTEND);
    StartRoutine(rescue_time_, [this] { RescueWait(); });
    // Stops the climb and keeps the wait from being started again at each further step within
    // range.
    update_func_ = &HelicopterAction::Inert;
  }
}

void HelicopterAction::TurnToward(const Vector3& point) {
  const Vector3 dir = point - transform().position();
  // The quarter turn about x leaves q.y and q.w scaled by cos 45° for a level direction, so
  // `heading` has a length of about 0.707.
  const Quaternion q = Quaternion::LookRotation(dir, vec::kUp) * Quaternion::AngleAxis(90.0f, vec::kRight);
  // Only the turn about the vertical axis; deliberately not renormalised.
  const Quaternion heading(0.0f, q.y, 0.0f, q.w);
  const Quaternion current = transform().rotation();
  // The absolute value treats q and -q as the same rotation, and the cap at 1 keeps acos within
  // its domain.
  const float c = std::min(std::fabs(Quaternion::Dot(current, heading)), 1.0f);
  // Because `heading` is short, a level target dead ahead gives a dot product of 0.707 and an
  // angle of 90, not 0. The share turned per step thus lies between rot_speed_ / 180 and
  // rot_speed_ / 90, and the turn eases in. Changing the length of `heading` changes how fast
  // helicopters turn.
  const float angle = c > 0.999999f ? 0.0f : 2.0f * std::acos(c) * kRadToDeg;
  const Quaternion next =
      angle == 0.0f ? heading : Quaternion::SlerpUnclamped(current, heading, std::min(1.0f, rot_speed_ / angle));
  transform().SetRotation(next.Normalized());
}

// Rolls by a fixed step toward the side the target is on. There is no level case: a target dead
// ahead (s = 0) rolls like one on the right.
void HelicopterAction::RollToward(const Vector3& point) {
  const Vector3 u = vec::Normalized(point - transform().position());
  const float s = vec::Dot(u, transform().right());
  const Vector3 e = tilt_->transform().eulerAngles();
  const float step = tilt_speed_ * static_cast<float>(world().time().FixedDeltaTime());
  float z = 0.0f;
  if (s >= 0.0f) {
    z = e.z - step;
    // Angles run from 0 to 360, so 330 stands for -30: from 331 a step of 2 gives 329, which is
    // put back to 330. The test against 180 lets small angles around 0 through.
    if (z > TILT_HARF_NUM && z < TILT_MAX_NUM - ROT_LIMIT) z = TILT_MAX_NUM - ROT_LIMIT;
  } else {
    z = e.z + step;
    if (z > ROT_LIMIT && z < TILT_HARF_NUM) z = ROT_LIMIT;
  }
  tilt_->transform().SetEulerAngles({e.x, e.y, z});
}

void HelicopterAction::OnTriggerEnter(Collider& other) {
  if (!InPlay()) return;
  GameObject& touched = other.gameObject();
  if (touched.layer() == character_layer_) {
    CharacterAction& person = touched.Require<CharacterAction>();
    // A person of another colour is neither rescued nor a crash; the flight simply goes on.
    if (person.GetColor() == color_) StartRescueOf(person);
    return;
  }
  if (touched.layer() == union_layer_) return;
  // A crash: freeze here; the stage fails once the wreck is replaced.
  update_func_ = &HelicopterAction::Inert;
  // The wreck stays in place until destroy_time_ has passed, so this effect and the failure report
  // come well before the mode changes.
  if (impact_effect_)
    world().Instantiate(*impact_effect_, transform().position(), Quaternion::Identity(), gameObject().parent());
  fail_callback_(CrashCause(touched));
  world().Get<GameEvents>().Emit("crash");
  StartRoutine(destroy_time_, [this] { DestroyWait(); });
}

void HelicopterAction::StartRescueOf(CharacterAction& person) {
  chara_act_ = &person;
  const Vector3 e = tilt_->transform().eulerAngles();
  // Levels the body for the hover, since RollToward runs only in Moving and would not bring it
  // back.
  tilt_->transform().SetEulerAngles({0.0f, e.y, 0.0f});
  const Vector3 below = person.GetRescuePos();
  rescue_pos_ = {below.x, RESCUE_POS_Y, below.z};
  // Restarts the segment from the point of contact; the old start and time belong to the line.
  StartSegment(rescue_pos_);
  shadow_->SetActive(false);
  // Counted at contact, before the climb and the pick-up.
  ++current_rescue_num_;
  animator_->SetInteger(kAnimParameter, RESCUE);
  update_func_ = &HelicopterAction::Rescue;
}

void HelicopterAction::RescueWait() {
  chara_act_->StartRescue(&gameObject());
  chara_act_ = nullptr;
}

void HelicopterAction::DestroyWait() {
  // Position, rotation and parent are read before Destroy so that the replacement appears exactly
  // where the wreck was.
  const Vector3 position = transform().position();
  const Quaternion rotation = transform().rotation();
  GameObject* parent = gameObject().parent();
  world().Destroy(gameObject());
  world().Instantiate(*destroy_effect_, position, rotation, parent);
  game_mode_->ChangeGameMode("fail");
}

void HelicopterAction::ClearLine() {
  // Must be cleared first: ChangeGuideEffect(true) does nothing while a line is set.
  line_parent_ = nullptr;
  if (update_func_ == &HelicopterAction::Idle) effect_->SetActive(true);
  ChangeGuideEffect(true);
}

// Switching off always works, switching on only without a line. This drives the effect's animator
// and circle; whether the effect object itself is active is decided elsewhere.
void HelicopterAction::ChangeGuideEffect(bool flg) {
  if (line_parent_ && flg) return;
  effect_->Require<Animator>().SetEnabled(flg);
  effect_->Child("Circle01").SetActive(flg);
}

}  // namespace vellura
