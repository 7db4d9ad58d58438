#pragma once
// The drawing lesson of the first stage and of the first stage where the
// player draws two lines: while no stroke has begun, the finger (TutorialHand)
// draws the reference strokes; the first press on a helicopter sends it away
// until the stage starts again. The idle screen's instruction text shows on
// these stages only.
//
// Scene form: {"type": "TutorialControl", "view_": "App/GameMain/GameView",
//              "hand_": "App/GameMain/GameView/Tutorial",
//              "instruction_": "App/GameMain/GameMode/GameModeIdle/UI/Canvas/Size/Center/Instruction"}
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class GameView;
class StageBuilder;
class TutorialHand;
class World;

class TutorialControl : public Component {
 public:
  static void Describe(TypeBuilder<TutorialControl>& t);

  void Update() override;

  // Whether `stage` (0-based) teaches drawing: the first stage, and the first
  // whose reference solution has two strokes; a stage without one cannot.
  static bool Teaches(StageBuilder& builder, int stage);
  // Whether the finger shows now; false in a scene without the lesson.
  static bool StateOf(World& world);

  Ref<GameView> view_;
  Ref<TutorialHand> hand_;
  Ref<GameObject> instruction_;

 private:
  bool Wanted();
  void ShowHand();

  bool stroked_ = false;  // a stroke began since the stage was built
};

}  // namespace vellura
