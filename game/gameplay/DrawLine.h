#pragma once
// Turns the player's strokes into flight lines. At every fixed step, outside HOME:
// a press near a helicopter that has no line selects it; dragging lays point
// objects of its colour on the drawing surface, one spacing apart; releasing
// accepts the line, and once every helicopter holds one, "play" goes to the game
// mode. A stroke that reaches the screen edge is thrown away. While a stroke is
// drawn, the people of its colour within `target_range_` of the finger show as its
// target. A press on a control of the user interface is the control's: it never
// starts or ends a stroke. Also hands out a stage's pre-drawn lines and clears
// every line on reset; the lines drawn can be taken back, the last one first.
//
// A line is a line parent object whose children, in creation order, are its points.
// Scene tree: "Sources" (templates "LineParent", "LineRed", "LineBlue",
// "LineGreen", "LinePurple", and "LineStartRed" ... whose child "Symbol" is
// copied onto a line's first point only; inactive), "Clones" (drawn lines),
// "Priors" (child i holds the pre-drawn lines of stage i).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/gameplay/HelicopterInfo.h"
#include "game/gameplay/PlayMode.h"
#include "game/gameplay/PlayStage.h"
#include "game/gameplay/PriorLineInfo.h"

namespace vellura {

template <class T>
class TypeBuilder;
class Camera;
class CharacterControll;
class HelicopterControll;

class DrawLine : public Component {
 public:
  enum LINE_COLOR : int { NONE = -1, RED = 0, BLUE = 1, GREEN = 2, PURPLE = 3, LINE_COLOR_NUM = 4 };
  using PriorLineInfo = vellura::PriorLineInfo;
  using HelicopterList = std::vector<HelicopterInfo*>;

  static void Describe(TypeBuilder<DrawLine>& t);

  void SetGameView(InterfaceRef<PlayStage> obj) { game_view_ = obj; }
  void SetGameMode(InterfaceRef<PlayMode> obj) { game_mode_ = obj; }
  void SetHeliList(std::shared_ptr<HelicopterList> list) { heli_list_ = std::move(list); }
  std::vector<Ref<GameObject>>& GetLineList() { return line_objects_; }
  void Init();
  // Per-stage reset: every drawn line removed, every pre-drawn group hidden.
  void CrearAll();
  void SettingPrior(const std::vector<PriorLineInfo>& list, int stage_index);
  void HiddenLine();
  // Whether a drawn line can be taken back now: one is held, no stroke is being
  // drawn, and the flight has not started (pre-drawn lines are never taken back).
  bool CanUndo() const;
  // Takes back the most recently accepted stroke: its points go, its helicopter
  // waits for a line again. False when CanUndo is not.
  bool UndoLine();
  // A crashed helicopter is gone; it counts as one that holds a line.
  static bool HoldsLine(const HelicopterInfo& heli);

  void FixedUpdate() override;

  // Scene tuning values.
  float distance_ = 0.0f;     // spacing of the points laid while dragging
  Vector3 scale_{1, 1, 1};    // local scale of every point
  float start_range_ = 0.0f;  // horizontal reach of a press around a waiting position
  float ray_range_ = 0.0f;    // length of the pointer ray
  int line_layer_ = 0;        // the layer of the drawing surface

  // How near the finger, on the ground, a person shows as the stroke's target.
  float target_range_ = 0.0f;

  Ref<GameObject> line_parent_;
  std::array<Ref<GameObject>, LINE_COLOR_NUM> line_base_;
  std::array<Ref<GameObject>, LINE_COLOR_NUM> line_symbol_;  // null where the scene has none
  Ref<GameObject> sources_;
  Ref<GameObject> clones_;
  Ref<GameObject> priors_;
  bool is_clicked_ = false;
  std::vector<Ref<GameObject>> line_objects_;
  int current_color_ = NONE;
  InterfaceRef<PlayStage> game_view_;
  InterfaceRef<PlayMode> game_mode_;
  Ref<HelicopterControll> heli_control_;
  Ref<CharacterControll> chara_control_;
  Ref<Camera> camera_;
  // The fleet's own list object once Init has run.
  std::shared_ptr<HelicopterList> heli_list_ = std::make_shared<HelicopterList>();
  HelicopterInfo* subject_heli_ = nullptr;  // a record of the fleet list, or none
  int calc_heli_num_ = 0;
  bool isinit_ = false;
  // The helicopters of the accepted strokes, in drawing order.
  std::vector<HelicopterInfo*> accepted_;
  bool press_on_control_ = false;  // the pointer went down on a control
  bool symbols_ = true;            // the colour's symbol at the start of each line this stage

 private:
  Vector3 ScreenToPutPosition(const Vector3& screen_pos) const;
  void UpdateClickState(const Vector3& screen_pos, const Vector3& world_pos);
  void Press(const Vector3& world_pos);
  void Release();
  void EndStroke();
  void CreateLineCheck(const Vector3& screen_pos, const Vector3& world_pos);
  void CancelStroke();
  void CreateLine(const Vector3& world_pos);
  void CreateLine(const Vector3& start, const Vector3& end);
  GameObject& AddPoint(GameObject& line, const Vector3& world_pos);
  void SetHelicopterLine();
  void SettingRoot(HelicopterInfo& heli, const PriorLineInfo& info);
  bool InsideScreen(const Vector3& screen_pos) const;
  bool OnControl(const Vector3& screen_pos) const;
  bool Drawing() const { return is_clicked_ && current_color_ != NONE && subject_heli_ != nullptr; }
};

}  // namespace vellura
