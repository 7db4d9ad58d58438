/*
 * Starts stages: each start method keeps a new callback, resets the controllers through ClearAll,
 * settles on an index and hands it to Build. ClearAll has to come before the stage count is asked
 * for, because it runs Init, which finds the controllers, and clears the stage entry, which has no
 * builder until then. Build leaves its outcome in built_stage_ and stage_fault_, which the state
 * dumps and the hint button read.
 */
#include "game/stage/GameView.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/ui/GameUI.h"
#include "game/ui/Notice.h"

namespace vellura {
namespace {

constexpr const char* kStageIndexKey = "Stage_Index";
constexpr const char* kSheetLog = "シート名：";

// Wraps `index` into 0 .. count - 1; with no stages there is nothing to wrap into.
int WrapInto(int index, int count) {
  if (count <= 0) return index;
  // The remainder takes the sign of the index: with 5 stages, 7 gives 2, while -1 gives -1 and is
  // lifted to 4.
  const int r = index % count;
  return r < 0 ? r + count : r;
}

}  // namespace

void GameView::Describe(TypeBuilder<GameView>& /*t*/) {}

void GameView::Init() {
  if (isinit_) return;
  GameObject& self = gameObject();
  camera_control_ = &self.Child("CameraControl").Require<CameraControll>();
  heli_control_ = &self.Child("HelicopterControl").Require<HelicopterControll>();
  chara_control_ = &self.Child("CharacterControl").Require<CharacterControll>();
  stage_control_ = &self.Child("StageControl").Require<StageControll>();
  draw_line_ = &self.Child("DrawLine").Require<DrawLine>();
  game_ui_ = &self.Child("GameUI").Require<GameUI>();
  notice_ = world().FindObjectOfType<Notice>(true);

  heli_control_->SetGameView(this);
  chara_control_->SetGameView(this);
  stage_control_->SetGameView(this);
  draw_line_->SetGameView(this);
  game_ui_->SetGameView(this);
  game_ui_->Init();
  // Set last, because HintControl takes this flag as the sign that the controllers can be reached
  // through the view.
  isinit_ = true;
}

void GameView::ClearAll() {
  Init();
  built_stage_ = -1;  // until a build succeeds: a build that fails leaves no stage
  camera_control_->gameObject().SetActive(true);
  camera_control_->ClearAll();
  heli_control_->gameObject().SetActive(true);
  heli_control_->ClearAll();
  chara_control_->gameObject().SetActive(true);
  chara_control_->ClearAll();
  stage_control_->gameObject().SetActive(true);
  stage_control_->ClearAll();
  draw_line_->gameObject().SetActive(true);
  draw_line_->CrearAll();
  game_ui_->SetVisibleUI(true);
}

void GameView::StartStage(CommandIntCallback _callback) {
  if (_callback) callback_ = std::move(_callback);
  ClearAll();
  const int n = stage_control_->GetBuilder()->GetStageNum();
  current_stage_idx = ChooseStage(n);
  Build(current_stage_idx);
}

void GameView::StartDevelopStage(int _dev_stage_idx, CommandIntCallback _callback) {
  if (_dev_stage_idx >= 0) dev_stage_idx = _dev_stage_idx;
  if (_callback) callback_ = std::move(_callback);
  ClearAll();
  // The wrapped number is kept, so AddStageIndex counts on from the stage really built: with 10
  // stages, 12 becomes 2 and the next is 3.
  dev_stage_idx = WrapDevelopStage(stage_control_->GetBuilder()->GetStageNum());
  Build(dev_stage_idx);
}

void GameView::StartChosenStage(int stage, CommandIntCallback _callback) {
  if (_callback) callback_ = std::move(_callback);
  ClearAll();
  // The index is not wrapped here; StageBuilder::Create throws when it is outside the range.
  Build(stage);
}

int GameView::ProgressStage() const {
  const int stored = world().Get<Store>().GetInt(kStageIndexKey);
  // Before the stage entry is first cleared it has no builder, so no count yet.
  const StageBuilder* builder = stage_control_ ? stage_control_->GetBuilder().get() : nullptr;
  // A count of 0 makes WrapInto return the stored number unchanged, so without a builder the
  // answer is not yet wrapped.
  return stored < 0 ? 0 : WrapInto(stored, builder != nullptr ? builder->GetStageNum() : 0);
}

int GameView::ChooseStage(int stage_count) {
  const int stored = world().Get<Store>().GetInt(kStageIndexKey);
  if (stored < 0) {
    // Only a damaged or edited store holds this; the game never writes one.
    log().Error("Stage_Index " + std::to_string(stored) + " is negative: building stage 0");
    return 0;
  }
  // Only the returned index is wrapped and the store keeps its number: with 10 stages a stored 23
  // builds stage 3.
  return stored >= stage_count ? WrapInto(stored, stage_count) : stored;
}

int GameView::WrapDevelopStage(int stage_count) {
  if (stage_count <= 0 || dev_stage_idx < stage_count) return dev_stage_idx;
  const int wrapped = WrapInto(dev_stage_idx, stage_count);
  log().Error("developer stage " + std::to_string(dev_stage_idx) + " is past the last stage: building stage " +
              std::to_string(wrapped));
  return wrapped;
}

void GameView::Build(int stage_index) {
  StageBuilder& builder = *stage_control_->GetBuilder();
  // Create returns false only for a stage with a fault, so the text is not empty then. If it
  // throws, built_stage_ keeps the -1 that ClearAll gave it.
  stage_fault_ = builder.Create(stage_index) ? "" : builder.StageFault(stage_index);
  built_stage_ = stage_fault_.empty() ? stage_index : -1;
  log().Info(std::string(kSheetLog) + std::to_string(stage_index));
  if (stage_fault_.empty() || !notice_) return;
  // Nothing to play: the line tells the player, and its going starts the game
  // again, which builds the stage after this one.
  InterfaceRef<RunningGame> game = game_main_;
  // The callback holds its own copy of the game reference and tests it when it runs, so it needs
  // nothing from this view by then.
  notice_->Show(notice_->damaged_stage_key_, [game] {
    if (game) game->Restart();
  });
}

}  // namespace vellura
