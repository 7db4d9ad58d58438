#pragma once
// One helicopter. At every fixed step it runs its current step routine: it flies
// from its spawn position to its waiting position and waits; in PLAY it flies its
// line, visiting every third point, turning toward each and rolling into the turn.
// Touching a person of its own colour makes it climb to a hover point at height 60
// over the person and pick the person up after a wait; touching anything else but
// the union point is a crash (sparks at once, the stage fails after a delay);
// reaching the end of its line fails the stage at once. Either way it first tells its fleet why
// ("building", "helicopter", "hazard" or "line_end").
//
// Scene tree: "Tilt" (the part that rolls) with "Ladder", "Shadow", and "Effects"
// (the guide effect, with "Circle01"). The body's animator is on the helicopter's
// own object; a trigger collider there reports the contacts.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/gameplay/ColoredAction.h"

namespace vellura {

template <class T>
class TypeBuilder;
class Animator;
class CharacterAction;

class HelicopterAction : public ColoredAction {
 public:
  static constexpr float RESCUE_POS_Y = 60.0f;
  static constexpr float ROT_LIMIT = 30.0f;
  static constexpr float TILT_MAX_NUM = 360.0f;
  static constexpr float TILT_HARF_NUM = 180.0f;

  // Values of the animation parameter "anim_num" (body: IDLE, MOVING, RESCUE;
  // ladder: EXTEND).
  enum STATE : int { IDLE = 0, MOVING = 1, RESCUE = 2, LANDING = 3, EXTEND = 1, SHRINK = 2 };

  // A step routine: a member run at each fixed step; replacing it hands over.
  using UpdateFunc = void (HelicopterAction::*)();
  // Told why the flight failed, at the moment it did.
  using FailFunc = std::function<void(const char* reason)>;

  static void Describe(TypeBuilder<HelicopterAction>& t);

  void SetIdlePos(const Vector3& pos) { idle_pos_ = pos; }
  void ClearAll() { Init(); }
  void SetLineParent(Ref<GameObject> obj) { line_parent_ = obj; }
  void SetFailCallback(FailFunc func) { fail_callback_ = std::move(func); }
  // The line taken back before the flight: the helicopter waits for a new one
  // and shows its guide effect again.
  void ClearLine();
  Ref<GameObject> GetLineParent() const { return line_parent_; }
  void ChangeGuideEffect(bool flg);
  int GetRescueNum() const { return current_rescue_num_; }
  // The name of the current step routine ("Spawn", "Idle", "Moving", "Rescue",
  // "Inert"), for state dumps and tests.
  const char* RoutineName() const;
  // Done with flying: hovering over its person, or wrecked.
  bool Settled() const { return update_func_ == &HelicopterAction::Inert; }
  // Where the body is drawn, which is lower than the helicopter flies: its
  // drawing compresses the climb (DrawnHeight). Null before Init.
  Ref<GameObject> DrawnBody() const { return tilt_; }

  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // Scene tuning values.
  float move_speed_ = 0.0f;
  float rise_speed_ = 0.0f;
  float end_range_ = 0.0f;
  float rot_speed_ = 0.0f;
  float tilt_speed_ = 0.0f;
  float rescue_time_ = 0.0f;
  float rescue_range_ = 0.0f;
  int character_layer_ = 0;
  int union_layer_ = 0;
  float destroy_time_ = 0.0f;
  Ref<GameObject> destroy_effect_;
  // Sparks and smoke copied on the helicopter the moment it crashes, so the
  // player sees where at once; none in scenes without it.
  Ref<GameObject> impact_effect_;

  Ref<GameObject> tilt_;
  Ref<GameObject> ladder_;
  Ref<GameObject> line_parent_;
  Ref<GameObject> shadow_;
  Ref<GameObject> effect_;
  float start_time_ = 0.0f;
  Vector3 start_pos_{0, 0, 0};
  float distance_ = 0.0f;
  Vector3 idle_pos_{0, 0, 0};
  Vector3 rescue_pos_{0, 0, 0};
  Ref<CharacterAction> chara_act_;
  int current_line_index_ = 0;
  int current_rescue_num_ = 0;
  UpdateFunc update_func_ = &HelicopterAction::Inert;
  Ref<Animator> animator_;
  Ref<Animator> ladder_anim_;
  FailFunc fail_callback_ = [](const char*) {};
  bool isinit_ = false;

 private:
  void Init();

  // Step routines.
  void Spawn();
  void Idle();
  void Moving();
  void Rescue();
  void Inert() {}

  // Moves along the current segment toward `target` at `speed`; returns the
  // distance left.
  float Interpolate(const Vector3& target, float speed);
  void StartSegment(const Vector3& target);
  void StartLerp();
  Vector3 LinePoint(int index) const;
  void TurnToward(const Vector3& point);
  void RollToward(const Vector3& point);
  void StartRescueOf(CharacterAction& person);
  void RescueWait();
  void DestroyWait();
};

}  // namespace vellura
