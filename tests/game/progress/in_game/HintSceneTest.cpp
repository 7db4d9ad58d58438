// The hint in the real scene, played as a player plays it: the control shows
// after the second failure at a stage, each press lays the next helicopter's
// reference path on the ground, a line drawn along it clears the stage, and
// the clear earns one star fewer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "engine/io/Store.h"
#include "engine/ui/Text.h"
#include "game/gameplay/HintGuide.h"
#include "game/progress/ProgressBoard.h"
#include "game/progress/StageStars.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageRecord.h"
#include "tests/support/TestSession.h"

namespace vellura::test {
namespace {

// An index counted from 0, so the same stage is number 5 in the store keys and in the dump's
// stars.
constexpr int kStage = 4;  // two helicopters, no pre-drawn line

SessionOptions Options() { return PhoneSession(1080, 1920); }

// The result points into the dump passed in, so a caller that reads through it must keep that dump
// in a variable; a temporary dump will do only for a comparison with null in the same expression.
const nlohmann::json* Control(const nlohmann::json& dump, const std::string& name) {
  for (const auto& b : dump["buttons"])
    if (b["name"] == name) return &b;
  return nullptr;
}

void Tap(StagePlay& play, float x, float y) {
  play.Frame({{PointerEvent::Type::kDown, x, y}});
  play.Frame({{PointerEvent::Type::kUp, x, y}});
}

// A press on the middle of the hint control as the dump gives it.
bool PressHint(StagePlay& play) {
  const nlohmann::json dump = DumpState(play.world());
  const nlohmann::json* hint = Control(dump, "hint");
  if (hint == nullptr) return false;
  const auto& r = (*hint)["rect"];
  // The rectangle is x, y, width, height, so the middle is the corner plus half the size.
  Tap(play, r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2);
  return true;
}

// Each helicopter a stroke a step long: every line runs out before its person.
void FailOnce(StagePlay& play) {
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(play.RunUntilReady());
  for (const StagePlay::Stroke& stroke : play.Solution()) {
    // Normalising makes the stroke 1.5 units long however far apart the first two points of the
    // solution are; they must differ, or the division is by zero.
    const Vector2 step = glm::normalize(stroke[1] - stroke[0]) * 1.5f;
    play.Draw({stroke[0], stroke[0] + step});
  }
  ASSERT_TRUE(play.RunUntilResult());
  ASSERT_EQ(play.Mode(), GameMode::STATE::FAIL);
  Tap(play, 540, 1400);  // the failure screen: a tap tries again
}

HintGuide& Guide(StagePlay& play) { return play.world().Child("App/GameMain/GameView/HintGuide").Require<HintGuide>(); }

TEST(HintScene, AfterTwoFailuresEachPressGuidesTheNextHelicopterAndTheClearCostsAStar) {
  StagePlay play(Options(), kStage);
  // The checks come before the failure in each pass, so they see the stage with 0 and then 1
  // failure; the control is looked for only after the second.
  for (int fails = 0; fails < 2; ++fails) {
    ASSERT_TRUE(play.RunUntilReady());
    const nlohmann::json dump = DumpState(play.world());
    EXPECT_EQ(Control(dump, "hint"), nullptr) << "no hint after " << fails << " failures";
    EXPECT_EQ(dump["hint"]["fails"], fails);
    FailOnce(play);
  }
  ASSERT_TRUE(play.RunUntilReady());
  const nlohmann::json ready = DumpState(play.world());
  ASSERT_NE(Control(ready, "hint"), nullptr) << ready["buttons"].dump();
  EXPECT_EQ((*Control(ready, "hint"))["label"], "HINT");
  // The control being on screen does not yet lay a guide: shown_for stays null until a press.
  EXPECT_EQ(ready["hint"]["shown_for"], nullptr);

  const auto& solution = play.Solution();
  for (int heli = 0; heli < 2; ++heli) {
    ASSERT_TRUE(PressHint(play)) << "helicopter " << heli;
    play.Frame();
    const nlohmann::json dump = DumpState(play.world());
    // shown_for is the helicopter's index from 0, while hints counts the presses so far: 0 and 1
    // after the first press, 1 and 2 after the second.
    EXPECT_EQ(dump["hint"]["shown_for"], heli);
    EXPECT_EQ(dump["hint"]["hints"], heli + 1);
    ASSERT_TRUE(Guide(play).IsShown());
    EXPECT_EQ(Guide(play).path(), solution[static_cast<size_t>(heli)]) << "the reference path of helicopter " << heli;
    EXPECT_EQ(play.Mode(), GameMode::STATE::IDLE) << "a press on the control draws no line";
    GameObject& dot = play.world().Child("App/GameMain/GameView/HintGuide/Clones").GetChild(0);
    // Copied by value, so the frame that follows cannot change the position it is compared with.
    const Vector3 before = dot.transform().position();
    play.Frame();
    EXPECT_GT(glm::length(dot.transform().position() - before), 0.01f) << "the guide's dots move along the path";
    // A copy is taken before drawing, because the guide goes away once its helicopter holds a
    // line.
    const StagePlay::Stroke guided = Guide(play).path();
    play.Draw(guided);
    // Checked for the first helicopter only: after the second stroke both have their lines and the
    // flight follows.
    if (heli == 0) {
      EXPECT_EQ(DumpState(play.world())["hint"]["shown_for"], nullptr)
          << "the guide goes once its helicopter holds a line";
      EXPECT_FALSE(Guide(play).IsShown());
    }
  }
  ASSERT_TRUE(play.RunUntilResult());
  ASSERT_EQ(play.Mode(), GameMode::STATE::SUCCESS) << play.Diagnosis();
  play.Frame();
  const ProgressBoard& board = *play.world().FindObjectOfType<ProgressBoard>(true);
  // Two failures and this clear make 3 tries, which earn 2 stars; the hint takes one and leaves 1.
  EXPECT_EQ(board.last_clear().tries, 3);
  EXPECT_TRUE(board.last_clear().hinted);
  EXPECT_EQ(board.last_clear().stars, StageStars::ForTries(3) - 1);
  EXPECT_EQ(DumpState(play.world())["stars"][std::to_string(kStage + 1)], StageStars::ForTries(3) - 1);
  const Store& store = play.world().Get<Store>();
  EXPECT_EQ(store.GetInt("Stage_Fails_5"), 2);
  EXPECT_EQ(store.GetInt("Stage_Hints_5"), 2);
  const Ref<Text> cost =
      play.world().Child("App/GameMain/GameView/GameUI/UI/Progress/Canvas/Size/Result/HintText").GetComponent<Text>();
  EXPECT_TRUE(cost->gameObject().activeInHierarchy()) << "the result screen says the hint cost a star";
}

TEST(HintScene, AStageWithoutAReferenceSolutionShowsNoHint) {
  StagePlay play(Options(), kStage);
  ASSERT_TRUE(play.RunUntilReady());
  // Setting the count in the store meets the control's condition without playing two failed
  // flights.
  play.world().Get<Store>().SetInt("Stage_Fails_5", 2);
  play.Frame();
  // Seeing the control here first means that its absence below comes from the emptied solution and
  // not from too few failures.
  ASSERT_NE(Control(DumpState(play.world()), "hint"), nullptr) << "the control would show with a solution";
  StageBuilder& builder = *play.View().GetStage()->GetBuilder();
  // Only the reference solution is emptied; the failure count stays at 2, and one more frame lets
  // the control follow the change.
  builder.stage_objects_[kStage]->Require<StageRecord>().solution_.clear();
  play.Frame();
  EXPECT_EQ(Control(DumpState(play.world()), "hint"), nullptr);
}

}  // namespace
}  // namespace vellura::test
