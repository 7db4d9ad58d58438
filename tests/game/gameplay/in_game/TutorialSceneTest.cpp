// The drawing lesson in the real scene: on the first stage and on the first
// where two lines are drawn, a finger draws the reference strokes along their
// paths until the player presses on a helicopter, and the instruction text
// shows; on the other stages neither shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "engine/core/TextAnchor.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItem.h"
#include "game/gameplay/TutorialHand.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageRecord.h"
#include "game/stage/TutorialControl.h"
#include "tests/support/TestSession.h"

namespace vellura::test {
namespace {

SessionOptions Options() { return PhoneSession(1080, 1920); }

TutorialHand& Hand(StagePlay& play) {
  return play.world().Child("App/GameMain/GameView/Tutorial").Require<TutorialHand>();
}

bool InstructionShows(StagePlay& play) {
  return play.world().Child("App/GameMain/GameMode/GameModeIdle/UI/Canvas/Size/Center/Instruction").activeInHierarchy();
}

// How far `p` lies from the nearest point of `stroke`.
float OffPath(const StagePlay::Stroke& stroke, const Vector2& p) {
  float best = glm::length(p - stroke.front());
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vector2 a = stroke[i - 1], ab = stroke[i] - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (a + ab * t)));
  }
  return best;
}

// Which reference stroke the fingertip is on, -1 for none.
int StrokeUnderTip(StagePlay& play) {
  const Vector2 tip = Hand(play).Tip();
  for (size_t i = 0; i < play.Solution().size(); ++i)
    if (OffPath(play.Solution()[i], tip) < 1e-3f) return static_cast<int>(i);
  return -1;
}

TEST(TutorialScene, OnlyTheFirstStageAndTheFirstWithTwoStrokesTeach) {
  StagePlay play(Options(), 0);
  ASSERT_TRUE(play.RunUntilReady());
  StageBuilder& builder = *play.View().GetStage()->GetBuilder();
  for (int stage = 0; stage < 10; ++stage)
    EXPECT_EQ(TutorialControl::Teaches(builder, stage), stage == 0 || stage == 4) << "stage index " << stage;
  builder.stage_objects_[0]->Require<StageRecord>().solution_.clear();
  EXPECT_FALSE(TutorialControl::Teaches(builder, 0)) << "without a reference solution there is nothing to show";
}

TEST(TutorialScene, TheFingerDrawsTheReferenceStrokeUntilTheFirstPress) {
  StagePlay play(Options(), 0);
  ASSERT_TRUE(play.RunUntilReady());
  EXPECT_EQ(DumpState(play.world())["tutorial"], true);
  EXPECT_TRUE(InstructionShows(play));
  const StagePlay::Stroke& stroke = play.Solution().front();
  // Over a full cycle the tip stays on the stroke, moves, and the finger is over it.
  Vector2 last = Hand(play).Tip();
  float moved = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    play.Frame();
    const Vector2 tip = Hand(play).Tip();
    ASSERT_LT(OffPath(stroke, tip), 1e-3f) << "frame " << frame;
    const Vector3 finger = play.world().Child("App/GameMain/GameView/Tutorial/Finger").transform().position();
    EXPECT_NEAR(finger.x, tip.x, 1e-4f);
    EXPECT_NEAR(finger.z, tip.y, 1e-4f);
    moved += glm::length(tip - last);
    last = tip;
  }
  EXPECT_GT(moved, 5.0f) << "the finger travels along the stroke";

  const Vector2 start = play.Pixel(stroke.front());
  play.Frame({{PointerEvent::Type::kDown, start.x, start.y}});
  play.Frame();
  EXPECT_EQ(DumpState(play.world())["tutorial"], false) << "the first press sends the finger away";
  EXPECT_TRUE(InstructionShows(play)) << "the text stays on the stage that teaches";
  play.Frame({{PointerEvent::Type::kUp, start.x, start.y}});
  for (int frame = 0; frame < 30; ++frame) play.Frame();
  EXPECT_EQ(DumpState(play.world())["tutorial"], false) << "and it stays away";
}

TEST(TutorialScene, WithTwoStrokesTheFingerDrawsEachInTurn) {
  StagePlay play(Options(), 4);
  ASSERT_TRUE(play.RunUntilReady());
  ASSERT_EQ(play.Solution().size(), 2u);
  EXPECT_EQ(DumpState(play.world())["tutorial"], true);
  for (int stroke : {0, 1, 0})
    EXPECT_TRUE(play.RunUntil([&] { return StrokeUnderTip(play) == stroke; }, 600)) << "stroke " << stroke;
  EXPECT_EQ(DumpState(play.world())["tutorial"], true);
}

TEST(TutorialScene, ALaterStageShowsNeitherFingerNorText) {
  StagePlay play(Options(), 2);
  ASSERT_TRUE(play.RunUntilReady());
  EXPECT_EQ(DumpState(play.world())["tutorial"], false);
  EXPECT_FALSE(Hand(play).IsShown());
  EXPECT_FALSE(InstructionShows(play));
}

// The instruction's lines as drawn, and the plate they sit on, on a phone of
// every height: the plate hung from the top as the text does.
TEST(TutorialScene, TheInstructionSitsOnItsPlateOnEveryShape) {
  for (const auto& [width, height] : {std::pair{1080, 1920}, {1170, 2532}, {1440, 1920}, {720, 1280}}) {
    StagePlay play(PhoneSession(width, height), 0);
    ASSERT_TRUE(play.RunUntilReady());
    GameObject& instruction =
        play.world().Child("App/GameMain/GameMode/GameModeIdle/UI/Canvas/Size/Center/Instruction");
    const std::string& line = instruction.Child("HintText").Require<Text>().text();
    Font& font = *play.world().Get<RenderScene>().DefaultFont();
    const std::vector<UiDrawItem> items = CollectUiDrawItems(play.world());
    const auto text = std::find_if(items.begin(), items.end(), [&](const UiDrawItem& i) { return i.text == line; });
    ASSERT_NE(text, items.end()) << width << "x" << height;
    const Vector2 size = font.Measure(text->text, text->fontSize);
    const float left = text->rect.x + (text->rect.width - size.x) * TextAnchorX(text->alignment);
    const float bottom = text->rect.y + (text->rect.height - size.y) * TextAnchorY(text->alignment);
    const float screen_width = static_cast<float>(width);  // clang 14 cannot capture a structured binding
    const bool on_a_plate = std::any_of(items.begin(), items.end(), [&](const UiDrawItem& plate) {
      return plate.kind == UiDrawKind::kImage && plate.rect.width < screen_width && plate.rect.x <= left &&
             left + size.x <= plate.rect.x + plate.rect.width && plate.rect.y <= bottom &&
             bottom + size.y <= plate.rect.y + plate.rect.height;
    });
    EXPECT_TRUE(on_a_plate) << width << "x" << height << ": \"" << line << "\" drawn off its plate";
  }
}

}  // namespace
}  // namespace vellura::test
