/*
 * Offers the hint button and shows the guide for one helicopter at a time. Update first hides a
 * guide that no longer fits, then sets the button by Offered; a press lets Next choose the
 * helicopter and notes which stage and helicopter the guide belongs to. Offered and Press both ask
 * Next, so the button shows only while a press has a path to give.
 */
#include "game/stage/HintControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/common/GameEvents.h"
#include "game/common/ProgressKeys.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/HintGuide.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageSolution.h"

namespace vellura {
namespace {

// Null when the solution has no stroke for this helicopter. Next passes over such helicopters,
// which is why Press can dereference the result.
const StageSolution::Stroke* PathOf(const GameView& view, int stage, const HelicopterInfo& heli) {
  return StageSolution::For(StageSolution::Of(*view.GetStage()->GetBuilder(), stage), heli,
                            view.GetDrawLine()->start_range_);
}

// The line being drawn is not held yet: the guide stays under the finger.
bool HoldsLine(const DrawLine& draw, const HelicopterInfo& heli) {
  return DrawLine::HoldsLine(heli) && draw.subject_heli_ != &heli;
}

}  // namespace

void HintControl::Describe(TypeBuilder<HintControl>& t) {
  t.Field("view_", &HintControl::view_).Field("guide_", &HintControl::guide_);
}

void HintControl::Awake() {
  button_ = &gameObject().Child("Button");
  button_->Require<Button>().onClick().AddListener([this] { Press(); });
}

void HintControl::Update() {
  if (shown_for_ >= 0) {
    const auto& helis = *view_->GetHelicopter()->GetHelicopters();
    // The order matters: the index is checked against the fleet's size before it is used, as the
    // fleet may have changed since the press.
    const bool gone = Stage() != shown_stage_ || static_cast<size_t>(shown_for_) >= helis.size() ||
                      HoldsLine(*view_->GetDrawLine(), *helis[static_cast<size_t>(shown_for_)]);
    if (gone) Hide();
  }
  // Asked after Hide, because Next searches from shown_for_: with the guide gone, the whole fleet
  // is looked at again.
  const bool offered = Offered();
  if (button_->activeSelf() != offered) button_->SetActive(offered);
}

// Gives -1 until the view has found its controllers. Offered tests this first, so Next does not
// reach through a view that is not ready.
int HintControl::Stage() const { return view_ && view_->isinit_ ? view_->built_stage_ : -1; }

bool HintControl::Offered() const {
  const int stage = Stage();
  return stage >= 0 && world().Get<Store>().GetInt(ProgressKeys::FailsKey(stage)) >= kFailsForHint && Next() >= 0;
}

int HintControl::Next() const {
  const auto& helis = *view_->GetHelicopter()->GetHelicopters();
  const int count = static_cast<int>(helis.size());
  // With nothing shown, shown_for_ is -1 and the search runs from 0 to the last. With 1 shown of
  // 3, it tries 2, then 0, and stops on coming back to 1.
  for (int k = 1; k <= count; ++k) {
    const int i = (shown_for_ + k) % count;
    if (i == shown_for_) break;
    const HelicopterInfo& heli = *helis[static_cast<size_t>(i)];
    if (!HoldsLine(*view_->GetDrawLine(), heli) && PathOf(*view_, Stage(), heli)) return i;
  }
  return -1;
}

void HintControl::Press() {
  const int next = Next();
  if (next < 0) return;
  const HelicopterInfo& heli = *(*view_->GetHelicopter()->GetHelicopters())[static_cast<size_t>(next)];
  const DrawLine& draw = *view_->GetDrawLine();
  // The base lines are indexed by helicopter type, so the guide gets the colour of that type's
  // line; at() throws if the type has no entry.
  const Color color = draw.line_base_.at(static_cast<size_t>(heli.type))->Require<MeshRenderer>().color();
  guide_->Show(*PathOf(*view_, Stage(), heli), color);
  shown_for_ = next;
  shown_stage_ = Stage();
  ProgressKeys::Count(world().Get<Store>(), ProgressKeys::HintsKey(shown_stage_));
  world().Get<GameEvents>().Emit("button");
}

void HintControl::Hide() {
  guide_->Hide();
  shown_for_ = -1;
  shown_stage_ = -1;
}

nlohmann::json HintControl::StateOf(World& world) {
  const Ref<HintControl> hint = world.FindObjectOfType<HintControl>(true);
  if (!hint) return nullptr;
  const int stage = hint->Stage();
  const Store& store = world.Get<Store>();
  return {{"shown_for", hint->shown_for_ >= 0 ? nlohmann::json(hint->shown_for_) : nlohmann::json(nullptr)},
          {"fails", stage >= 0 ? store.GetInt(ProgressKeys::FailsKey(stage)) : 0},
          {"hints", stage >= 0 ? store.GetInt(ProgressKeys::HintsKey(stage)) : 0}};
}

}  // namespace vellura
