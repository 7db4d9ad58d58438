#pragma once
// The hint button of the drawing phase. Once the player has failed a stage
// twice (its stored count of failures, kept across runs), its child "Button"
// shows while a helicopter without a line has a reference path; a press shows
// that path on the ground (HintGuide) until the helicopter holds a line, and
// each further press the next helicopter's. Every press is counted in the
// stage's stored hints, which cost the stage a star. A stage without a
// reference solution shows no hint.
//
// Scene form: {"type": "HintControl", "view_": "App/GameMain/GameView",
//              "guide_": "App/GameMain/GameView/HintGuide"}
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class GameView;
class HintGuide;
class World;

class HintControl : public Component {
 public:
  // The failures that bring the hint.
  static constexpr int kFailsForHint = 2;

  static void Describe(TypeBuilder<HintControl>& t);

  void Awake() override;
  void Update() override;

  // The helicopter whose guide shows (its place in the fleet), -1 for none.
  int shown_for() const { return shown_for_; }
  // {"shown_for": index or null, "fails": n, "hints": n} of the stage built now.
  static nlohmann::json StateOf(World& world);

  Ref<GameView> view_;
  Ref<HintGuide> guide_;

 private:
  void Press();
  void Hide();
  int Stage() const;
  // The helicopter the next press shows: the first without a line and with a
  // reference path after the one shown, -1 when none.
  int Next() const;
  bool Offered() const;

  Ref<GameObject> button_;
  int shown_for_ = -1;
  int shown_stage_ = -1;
};

}  // namespace vellura
