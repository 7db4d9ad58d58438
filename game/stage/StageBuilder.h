#pragma once
// Turns one stage's layout record into a playable stage: shows the stage's
// scenery, hands its helicopters, people and pre-drawn lines to their controllers,
// places a waiting building at each building position and a copy of the template
// each moving hazard names.
//
// Scene tree under the builder's object: "Sources" (templates, kept inactive;
// child 0 is "CharacterBuilding"), "Clones" (this stage's buildings and moving
// hazards), "Object" (child i is the scenery of stage i) and "Hazards" (the
// moving hazards' templates "Patrol" and "Gate", kept inactive; a scene without
// moving hazards may leave it out).
//
// The records are `stage_info_` when it is authored; when it is left empty, each
// child of "Object" carries its own record in a StageRecord, so each stage lives
// in one small file with its scenery. Init matches each child to its stage by the
// name written in it, "Stage01" for stage 0, never by its place in the list.
//
// A damaged stage costs only itself: a stage file the scene could not build (it
// stands as an empty object, see SceneLoader's "as"), a child without a record or a
// record without helicopters or with a moving hazard of no known kind or without a
// cycle keeps its number, and Create gives one error line
// naming the file and the place and builds nothing.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/stage/StageInfo.h"

namespace vellura {

template <class T>
class TypeBuilder;
class GameView;
class StageControll;

class StageBuilder : public Component {
 public:
  using StageInfo = vellura::StageInfo;

  static void Describe(TypeBuilder<StageBuilder>& t);

  void Init();
  // Removes the previous stage: its buildings destroyed and detached at once, every
  // stage's scenery hidden.
  void ClearAll();
  // Builds stage `stage_index` (0 .. GetStageNum() - 1; anything else throws
  // std::out_of_range). False, with one error line, for a damaged stage.
  bool Create(int stage_index);
  // Why stage `stage_index` cannot be played; empty when it can.
  const std::string& StageFault(int stage_index) const { return stage_fault_.at(static_cast<size_t>(stage_index)); }
  int GetStageNum() const { return static_cast<int>(stage_info_.size()); }
  void SetGameView(Ref<GameView> game_view) { game_view_ = game_view; }

  Ref<GameObject> sources_;
  Ref<GameObject> hazards_;  // null in a scene without moving hazards
  Ref<GameObject> clones_;
  Ref<GameObject> object_;
  std::vector<StageInfo> stage_info_;
  std::map<std::string, int> obj_name_map_;
  Ref<StageControll> stage_controll_;
  Ref<GameView> game_view_;
  bool isinit_ = false;
  std::vector<Ref<GameObject>> stage_objects_;  // by stage index
  std::vector<std::string> stage_fault_;        // by stage index; empty for a stage that plays

 private:
  void GatherStageRecords();
  void ReadStage(GameObject& stage, int stage_index);
  static int StageIndexOf(const std::string& name);
  void PlaceBuildings(const StageInfo& info);
  void PlaceHazards(const StageInfo& info);
  // Why the record's moving hazards cannot be made; empty when they can.
  std::string HazardFault(const StageInfo& info) const;
};

}  // namespace vellura
