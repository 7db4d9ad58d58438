/*
 * Decides on each update whether the finger should show, and calls the hand only when that differs
 * from what it shows, so ShowHand gathers the strokes once per showing. A press on a helicopter or
 * an accepted line sets `stroked_`, which holds the finger back until the home mode or the lack of
 * a built stage clears it.
 */
#include "game/stage/TutorialControl.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/TutorialHand.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageSolution.h"

namespace vellura {

void TutorialControl::Describe(TypeBuilder<TutorialControl>& t) {
  t.Field("view_", &TutorialControl::view_)
      .Field("hand_", &TutorialControl::hand_)
      .Field("instruction_", &TutorialControl::instruction_);
}

// With 1, 1, 2 and 3 strokes in stages 0 to 3, stages 0 and 2 teach: stage 1 has too few, and
// stage 3 comes after one that already had two. If stage 0 itself has two, no later stage teaches.
bool TutorialControl::Teaches(StageBuilder& builder, int stage) {
  if (stage == 0) return !StageSolution::Of(builder, 0).empty();
  for (int i = 0; i < stage; ++i)
    if (StageSolution::Of(builder, i).size() >= 2) return false;
  return StageSolution::Of(builder, stage).size() >= 2;
}

void TutorialControl::Update() {
  if (!view_ || !view_->isinit_) return;
  const DrawLine& draw = *view_->GetDrawLine();
  const int stage = view_->built_stage_;
  // Cleared before the next line can set it, so a stroke already under way in the same update
  // still counts.
  if (stage < 0 || draw.game_mode_->IsHome()) stroked_ = false;
  if (draw.subject_heli_ != nullptr || !draw.accepted_.empty()) stroked_ = true;
  const bool teaches = stage >= 0 && Teaches(*view_->GetStage()->GetBuilder(), stage);
  // Without a built stage the text keeps its last state.
  if (instruction_ && stage >= 0 && instruction_->activeSelf() != teaches) instruction_->SetActive(teaches);
  const bool wanted = teaches && !stroked_ && !draw.game_mode_->IsHome() && !draw.game_mode_->IsPlay();
  if (wanted == hand_->IsShown()) return;
  if (wanted) {
    ShowHand();
  } else {
    hand_->Hide();
  }
}

// Each helicopter's reference stroke, in the fleet's order, in its line colour.
void TutorialControl::ShowHand() {
  const DrawLine& draw = *view_->GetDrawLine();
  const auto& strokes = StageSolution::Of(*view_->GetStage()->GetBuilder(), view_->built_stage_);
  std::vector<TutorialHand::Stroke> lesson;
  for (const HelicopterInfo* heli : *view_->GetHelicopter()->GetHelicopters()) {
    // Uses the drawing component's own start range; a helicopter with no stroke starting that
    // close is left out of the lesson.
    const StageSolution::Stroke* path = StageSolution::For(strokes, *heli, draw.start_range_);
    if (path == nullptr) continue;
    const Color color = draw.line_base_.at(static_cast<size_t>(heli->type))->Require<MeshRenderer>().color();
    lesson.push_back({*path, color});
  }
  hand_->Show(lesson);
}

bool TutorialControl::StateOf(World& world) {
  const Ref<TutorialControl> control = world.FindObjectOfType<TutorialControl>(true);
  return control && control->hand_ && control->hand_->IsShown();
}

}  // namespace vellura
