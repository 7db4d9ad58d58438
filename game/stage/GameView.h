#pragma once
// The stage view: holds the stage being played. It finds the gameplay controllers
// on its children once, gives them a back-reference to itself, resets all of them
// before every stage, picks the stage to build and has the stage builder build it.
// The controllers reach one another through it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "game/common/Callbacks.h"
#include "game/gameplay/PlayStage.h"
#include "game/ui/GameUIHost.h"
#include "game/ui/RunningGame.h"

namespace vellura {

template <class T>
class TypeBuilder;
class CameraControll;
class CharacterControll;
class DrawLine;
class GameUI;
class HelicopterControll;
class MapData;
class Notice;
class StageControll;

class GameView : public Component, public PlayStage, public GameUIHost {
 public:
  static void Describe(TypeBuilder<GameView>& t);

  // Once: finds the controllers on the children "CameraControl", "HelicopterControl",
  // "CharacterControl", "StageControl", "DrawLine" and "GameUI".
  void Init();
  // Every controller's object shown and reset; the in-game user interface shown.
  void ClearAll();
  // Builds the stage "Stage_Index" names, wrapped by the number of stages. An empty
  // callback keeps the one stored before.
  void StartStage(CommandIntCallback _callback);
  // Builds the given stage; a negative number keeps the previous developer stage.
  void StartDevelopStage(int _dev_stage_idx, CommandIntCallback _callback);
  // Builds `stage` (0 .. stage count - 1) for a replay; neither the stored
  // progress nor the developer stage is touched.
  void StartChosenStage(int stage, CommandIntCallback _callback);
  // The stage a normal game builds now, without a log line.
  int ProgressStage() const;

  void SetGameMain(InterfaceRef<RunningGame> obj) { game_main_ = obj; }
  InterfaceRef<RunningGame> GetGameMain() const override { return game_main_; }
  Ref<CameraControll> GetCamera() const override { return camera_control_; }
  Ref<HelicopterControll> GetHelicopter() const override { return heli_control_; }
  Ref<CharacterControll> GetCharacter() const override { return chara_control_; }
  Ref<StageControll> GetStage() const { return stage_control_; }
  Ref<DrawLine> GetDrawLine() const { return draw_line_; }
  Ref<GameUI> GetGameUI() const { return game_ui_; }

  void AddStageIndex() { AddStageIndex(1); }
  void AddStageIndex(int num) {
    current_stage_idx += num;
    dev_stage_idx += num;
  }
  void SetStageIndex(int num) {
    current_stage_idx = num;
    dev_stage_idx = num;
  }

  CommandIntCallback callback_ = NoCommandInt();
  int current_stage_idx = 0;
  int dev_stage_idx = 0;
  InterfaceRef<RunningGame> game_main_;
  Ref<CameraControll> camera_control_;
  Ref<HelicopterControll> heli_control_;
  Ref<CharacterControll> chara_control_;
  Ref<StageControll> stage_control_;
  Ref<DrawLine> draw_line_;
  Ref<GameUI> game_ui_;
  Ref<Notice> notice_;     // the line over the field; scenes without one tell nothing
  Ref<MapData> map_data_;  // declared for the map tools; the stage view never uses it
  bool isinit_ = false;
  // The stage the last start built (normal or developer), -1 before any and while
  // none is (cleared, or its build failed); for state dumps.
  int built_stage_ = -1;
  // Why the stage the last start picked cannot be played; empty when it can.
  std::string stage_fault_;

 private:
  // The stored "Stage_Index" brought into 0 .. stage count - 1.
  int ChooseStage(int stage_count);
  // A developer stage number that the builder can build.
  int WrapDevelopStage(int stage_count);
  void Build(int stage_index);
};

}  // namespace vellura
