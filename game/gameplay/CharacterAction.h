#pragma once
// One person waiting to be rescued. Stands showing a help label, which goes when
// the flight starts; shows a highlight while a line of its colour is drawn; when a
// helicopter of its colour has hovered above long enough it switches to its rescued
// look and is counted. For a result scene it can walk to its place in the result
// row and dance there.
//
// Scene tree: a model with its animator as child 0, "Effects" (the highlight),
// "Target" (the ring of a stroke's target, optional), "Texts" (with "Text01", the help label, and "Text02", the rescued
// label, and an animator). The person's collider lies on the character layer.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/gameplay/ColoredAction.h"

namespace vellura {

template <class T>
class TypeBuilder;
class Animator;

class CharacterAction : public ColoredAction {
 public:
  // Values of the animation parameter "anim_num".
  enum STATE : int { IDLE = 0, RESCUE = 1, WALK = 2, DANCE = 3 };

  using UpdateFunc = void (CharacterAction::*)();

  static void Describe(TypeBuilder<CharacterAction>& t);

  void SetResultPos(const Vector3& pos) { result_pos_ = pos; }
  Vector3 GetResultPos() const { return result_pos_; }
  Vector3 GetRescuePos() const { return rescue_pos_; }
  bool IsRescue() const { return is_rescue_; }
  void ClearAll() { Init(); }
  void ChangeGuideEffect(bool flg);
  // The ring that tells the player a stroke ending here reaches this person.
  void ShowTarget(bool flg);
  bool IsTarget() const { return target_ && target_->activeSelf(); }
  void StartRescue(Ref<GameObject> heli);
  void StartWalk();
  void RotationText();
  // "Idle", "Inert", "Walk" or "Dance", for state dumps and tests.
  const char* RoutineName() const;

  void OnEnable() override;
  void Update() override;

  static constexpr Vector3 FORWARD{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 RESULT_ROT{0.0f, 180.0f, 0.0f};
  // Scene tuning values.
  float stop_range_ = 0.0f;
  float result_speed_ = 0.0f;

  Vector3 result_pos_{0, 0, 0};
  Ref<GameObject> effect_;
  Ref<GameObject> target_;  // child "Target"; a person without one shows no target
  Ref<GameObject> heli_transform_;
  bool is_rescue_ = false;
  Vector3 rescue_pos_{0, 0, 0};
  Ref<GameObject> text_;
  Ref<GameObject> help_text_;
  Ref<GameObject> rescue_text_;
  float start_time_ = 0.0f;
  Vector3 start_pos_{0, 0, 0};
  float distance_ = 0.0f;
  UpdateFunc update_func_ = &CharacterAction::Inert;
  Ref<Animator> animator_;
  Ref<Animator> text_anim_;
  bool isinit_ = false;

 private:
  void Init();

  // Step routines.
  void Idle();
  void Walk();
  void Dance();
  void Inert() {}
};

}  // namespace vellura
