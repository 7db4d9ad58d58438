/*
 * Turns the "Fail" and "Success" events heard between OnEnable and OnDisable into the player's
 * records. A failure raises two counts, one in memory and one in the store; a success gathers the
 * tries, hint and earlier best into a Clear, stores the stars and may leave an ending pending.
 * Other components read the result through last_clear() and collect the ending with TakeEndingDue.
 */
#include "game/progress/ProgressBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/common/GameEvents.h"
#include "game/common/ProgressKeys.h"
#include "game/progress/StageStars.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"

namespace vellura {

void ProgressBoard::Describe(TypeBuilder<ProgressBoard>& t) { t.Field("view_", &ProgressBoard::view_); }

// Before any screen reads the store: a value the game never writes is dropped
// here, with its error line, once.
void ProgressBoard::Start() { ProgressKeys::DropDamaged(world().Get<Store>()); }

void ProgressBoard::OnEnable() {
  listener_ = world().Get<GameEvents>().Listen([this](const std::string& event) { Hear(event); });
}

void ProgressBoard::OnDisable() { world().Get<GameEvents>().Unlisten(listener_); }

int ProgressBoard::PlayedStage() const { return view_ ? view_->built_stage_ : -1; }

int ProgressBoard::StageCount() const {
  if (!view_ || !view_->GetStage() || !view_->GetStage()->GetBuilder()) return 0;
  return view_->GetStage()->GetBuilder()->GetStageNum();
}

int ProgressBoard::Progress() const { return std::max(world().Get<Store>().GetInt(ProgressKeys::kStageIndex), 0); }

// With progress 3, stages 0 to 3 are playable, provided they exist; without a stage builder
// StageCount is 0 and nothing is.
bool ProgressBoard::IsPlayable(int stage) const { return stage >= 0 && stage < StageCount() && stage <= Progress(); }

int ProgressBoard::Try() const {
  const auto it = failures_.find(PlayedStage());
  return 1 + (it != failures_.end() ? it->second : 0);
}

// Reading clears the flag, and the stored mark is set here rather than at the clear, so an ending
// that was never collected does not count as shown.
bool ProgressBoard::TakeEndingDue() {
  if (!ending_due_) return false;
  ending_due_ = false;
  ProgressKeys::SetOn(world().Get<Store>(), ProgressKeys::kEndingShown, true);
  return true;
}

void ProgressBoard::Hear(const std::string& event) {
  const int stage = PlayedStage();
  if (stage < 0 || !player_ || !player_->CountsForProgress()) return;
  if (event == "Fail") {
    ++failures_[stage];
    ProgressKeys::Count(world().Get<Store>(), ProgressKeys::FailsKey(stage));
  }
  if (event == "Success") OnSuccess(stage);
}

void ProgressBoard::OnSuccess(int stage) {
  Store& store = world().Get<Store>();
  Clear clear;
  clear.stage = stage;
  // Try reads failures_, so it must run before the erase below: two failures make this try 3.
  clear.tries = Try();
  clear.hinted = StageStars::Hinted(store, stage);
  clear.stars = StageStars::ForClear(clear.tries, clear.hinted);
  // Must be read before Record, or the new stars could pass for the earlier best.
  clear.previous_best = StageStars::Best(store, stage);
  // "Stage_Index" is raised only when this screen ends, so reaching the last
  // stage means it still names it.
  clear.ends_game = stage == StageCount() - 1 && Progress() >= stage && !store.HasKey(ProgressKeys::kEndingShown);
  StageStars::Record(store, stage, clear.stars);
  failures_.erase(stage);
  last_clear_ = clear;
  // A later clear must not cancel an ending still waiting to be collected.
  ending_due_ = ending_due_ || clear.ends_game;
}

}  // namespace vellura
