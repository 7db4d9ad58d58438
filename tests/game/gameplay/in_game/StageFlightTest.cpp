// Stages of the real scene played as a player plays them: each way a flight can
// fail named and its helicopter marked, the person a stroke aims at highlighted,
// a drawn line taken back and drawn again,
// and the flight at 2x ending as it does at 1x, in fewer frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "game/common/PlayerControl.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/TestSession.h"

namespace vellura::test {
namespace {

using Json = nlohmann::json;
using Stroke = StagePlay::Stroke;

// The last test taps at pixel (270, 480), the middle of this 540 by 960 screen, so a change of
// size here has to be carried over there.
SessionOptions Options() { return PhoneSession(540, 960); }

// Reads the controls anew on each call, so the names are those on screen after the latest frame,
// in the order OnScreen lists them.
std::vector<std::string> ButtonNames(World& world) {
  std::vector<std::string> names;
  for (const Json& b : PlayerControl::OnScreen(world)) names.push_back(b["name"]);
  return names;
}

// A false result means only that no control of that exact name is on screen now, so a misspelt
// name would satisfy a check that expects absence.
bool Offers(World& world, const std::string& name) {
  const std::vector<std::string> names = ButtonNames(world);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The middle of the named control on screen, in pixels; nothing when it is not there.
std::optional<Vector2> Middle(World& world, const std::string& name) {
  // A control's rect is x, y, width, height, so the middle is the corner plus half the size: x 100
  // with width 40 gives 120. The first control of that name wins.
  for (const Json& b : PlayerControl::OnScreen(world))
    if (b["name"] == name)
      return Vector2{b["rect"][0].get<float>() + b["rect"][2].get<float>() / 2,
                     b["rect"][1].get<float>() + b["rect"][3].get<float>() / 2};
  return std::nullopt;
}

// A press and release on the middle of the named control.
void Press(StagePlay& play, const std::string& name) {
  const std::optional<Vector2> at = Middle(play.world(), name);
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
  // without the press having happened.
  ASSERT_TRUE(at) << "no control \"" << name << "\" on screen";
  play.Frame({{PointerEvent::Type::kDown, at->x, at->y}});
  play.Frame({{PointerEvent::Type::kUp, at->x, at->y}});
  // One more frame without pointer input, so that callers check the state a frame after the
  // release. A call therefore plays three frames in all.
  play.Frame();
}

TEST(FlightFailure, EachWayOfFailingIsNamedAndItsHelicopterMarked) {
  struct Case {
    int stage;
    std::vector<Stroke> strokes;
    const char* reason;
    const char* why;
  };
  // Stroke points are ground positions, x and z, with the first on the helicopter. Stage 17 needs
  // two strokes, the same segment flown in opposite directions, so that the two helicopters meet.
  const Case cases[] = {
      {3, {{{0, -11}, {0, 9}}}, "building", "straight through the tower"},
      {17, {{{-6, -4}, {0, -11}}, {{0, -11}, {-6, -4}}}, "helicopter", "each flies at the other head-on"},
      {10, {{{0, -11}, {0, 11}}}, "hazard", "straight through the tree"},
      {0, {{{0, -11}, {0, -4}}}, "line_end", "stops halfway to its person"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ": " << c.why);
    StagePlay play(Options(), c.stage);
    ASSERT_TRUE(play.RunUntilReady());
    // No reason is given before the flight, so the one read afterwards must come from these
    // strokes.
    EXPECT_EQ(DumpState(play.world())["fail_reason"], nullptr);
    for (const Stroke& s : c.strokes) play.Draw(s);
    ASSERT_TRUE(play.RunUntilResult());
    EXPECT_EQ(play.Mode(), GameMode::STATE::FAIL);
    const Json dump = DumpState(play.world());
    EXPECT_EQ(dump["fail_reason"], c.reason);
    int marked = 0;
    // Counts the helicopters flagged as failed. Even in the head-on case, where two take part,
    // exactly one may carry the flag.
    for (const Json& heli : dump["helicopters"]) marked += heli["failed"].get<bool>() ? 1 : 0;
    EXPECT_EQ(marked, 1);
    // The mark is accepted under its plain name or with the clone suffix, so the check does not
    // depend on how the copy is named.
    EXPECT_TRUE(play.View().GetHelicopter()->clones_->Find("FailMark(Clone)") ||
                play.View().GetHelicopter()->clones_->Find("FailMark"))
        << "the failed helicopter is marked on the map";
  }
}

TEST(StrokeTarget, ThePersonUnderTheFingerShowsAsTheLinesTarget) {
  StagePlay play(Options(), 0);
  ASSERT_TRUE(play.RunUntilReady());
  // Takes a new dump on every call; a stored one would keep showing the target as it was when
  // taken.
  auto target = [&] { return DumpState(play.world())["people"][0]["target"].get<bool>(); };
  const Vector2 heli = play.Pixel({0, -11});
  const Vector2 person = play.Pixel({0, 6});
  const Vector2 beside = play.Pixel({3, 6});  // two person-widths away
  play.Frame({{PointerEvent::Type::kDown, heli.x, heli.y}});
  for (int i = 1; i <= 30; ++i) {
    // Steps evenly in pixels from helicopter to person: i = 15 gives a factor of 0.5, the
    // midpoint, and i = 30 lands on the person.
    const Vector2 at = heli + (person - heli) * (static_cast<float>(i) / 30);
    play.Frame({{PointerEvent::Type::kMove, at.x, at.y}});
    if (i == 15) {
      EXPECT_FALSE(target()) << "halfway there";
    }
  }
  play.Frame();
  EXPECT_TRUE(target()) << "on the person";
  play.Frame({{PointerEvent::Type::kMove, beside.x, beside.y}});
  // Two frames without input go by before the check, so the highlight need not change in the very
  // frame of the move.
  play.Frame();
  play.Frame();
  EXPECT_FALSE(target()) << "beside the person";
  // Coming back must light the target again, which shows that leaving the person does not end the
  // stroke.
  play.Frame({{PointerEvent::Type::kMove, person.x, person.y}});
  play.Frame();
  play.Frame();
  EXPECT_TRUE(target());
  // The release is at the person's own position, so only the end of the stroke can clear the
  // highlight, not the finger's distance.
  play.Frame({{PointerEvent::Type::kUp, person.x, person.y}});
  play.Frame();
  play.Frame();
  EXPECT_FALSE(target()) << "the stroke has ended";
}

TEST(Undo, EachPressTakesBackTheLatestLineAndTheStageStillClears) {
  StagePlay play(Options(), 9);  // three helicopters, no pre-drawn line
  ASSERT_TRUE(play.RunUntilReady());
  const std::vector<Stroke> solution = play.Solution();
  // With three strokes, drawing the first two leaves one helicopter waiting, so the flight has not
  // begun and undo can still be offered.
  ASSERT_EQ(solution.size(), 3u);
  DrawLine& draw = *play.View().GetDrawLine();
  const auto& fleet = *play.View().GetHelicopter()->GetHelicopters();
  // Relies on stroke k of the solution belonging to helicopter k of the fleet; the checks on
  // helicopters 0 and 1 below need that order.
  auto holds = [&](int heli) { return static_cast<bool>(fleet[heli]->action_->GetLineParent()); };
  EXPECT_FALSE(Offers(play.world(), "undo")) << "no line yet";

  play.Draw(solution[0]);
  play.Draw(solution[1]);
  ASSERT_TRUE(Offers(play.world(), "undo"));
  EXPECT_EQ(draw.calc_heli_num_, 2);
  // Kept across the undo on purpose: the reference tests false once its object is destroyed, which
  // tells a destroyed line from one merely detached from its helicopter.
  const Ref<GameObject> second = fleet[1]->action_->GetLineParent();
  ASSERT_TRUE(second);

  Press(play, "undo");
  EXPECT_EQ(draw.calc_heli_num_, 1);
  EXPECT_FALSE(second) << "the line's points are gone";
  EXPECT_FALSE(holds(1));
  EXPECT_TRUE(fleet[1]->action_->effect_->activeSelf()) << "its guide effect is back";
  EXPECT_TRUE(holds(0)) << "only the latest line is taken back";
  EXPECT_EQ(play.Mode(), GameMode::STATE::IDLE);

  Press(play, "undo");
  EXPECT_FALSE(holds(0));
  EXPECT_EQ(draw.calc_heli_num_, 0);
  EXPECT_FALSE(Offers(play.world(), "undo")) << "nothing left to take back";

  // Draws all three from the start, so the helicopters whose lines were taken back must accept new
  // ones. The third line starts the flight.
  for (const Stroke& s : solution) play.Draw(s);
  EXPECT_FALSE(Offers(play.world(), "undo")) << "not in the flight";
  ASSERT_TRUE(play.RunUntilResult());
  EXPECT_EQ(play.Mode(), GameMode::STATE::SUCCESS);
}

TEST(Undo, APressOnTheControlNeverStartsAStroke) {
  StagePlay play(Options(), 9);
  ASSERT_TRUE(play.RunUntilReady());
  play.Draw(play.Solution()[0]);
  DrawLine& draw = *play.View().GetDrawLine();
  draw.start_range_ = 100.0f;  // a press anywhere would reach a waiting helicopter
  const std::optional<Vector2> undo = Middle(play.world(), "undo");
  ASSERT_TRUE(undo);
  const float x = undo->x, y = undo->y;
  play.Frame({{PointerEvent::Type::kDown, x, y}});
  // The one-pixel move would feed a stroke if the press had wrongly begun one.
  play.Frame({{PointerEvent::Type::kMove, x, y + 1}});
  EXPECT_FALSE(draw.is_clicked_);
  play.Frame({{PointerEvent::Type::kUp, x, y + 1}});
  play.Frame();
  EXPECT_EQ(draw.calc_heli_num_, 0) << "the press was the control's: the line is taken back";
  for (const HelicopterInfo* heli : *play.View().GetHelicopter()->GetHelicopters())
    EXPECT_FALSE(heli->action_->GetLineParent());
}

TEST(Undo, AOneHelicopterStageNeverOffersIt) {
  StagePlay play(Options(), 0);
  ASSERT_TRUE(play.RunUntilReady());
  play.Draw(play.Solution()[0]);
  // The only helicopter has its line, so the flight starts at once and leaves no moment for taking
  // it back.
  EXPECT_EQ(play.Mode(), GameMode::STATE::PLAY);
  EXPECT_FALSE(Offers(play.world(), "undo"));
  // Calls the undo directly, past the missing control, to show that the refusal does not rest on
  // the control being hidden.
  EXPECT_FALSE(play.View().GetDrawLine()->UndoLine()) << "the line being flown stays";
  EXPECT_TRUE(Offers(play.world(), "retry"));
}

// The stage's solution drawn at 1x, then the flight run at `presses` + 1 times
// the speed; the dump at the result, without the clock.
Json FlightAtSpeed(int stage, int presses, int64_t& frames) {
  StagePlay play(Options(), stage);
  // EXPECT is used because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(play.RunUntilReady());
  for (const Stroke& s : play.Solution()) play.Draw(s);
  // Each press adds one to the speed, so two presses give 3x. They come after the last stroke,
  // when the flight is already under way.
  for (int i = 0; i < presses; ++i) Press(play, "speed");
  EXPECT_EQ(DumpState(play.world())["speed"], presses + 1);
  // Counting starts after the presses, so the three frames each of them plays are left out of the
  // total.
  const int64_t start = play.frames();
  EXPECT_TRUE(play.RunUntilResult());
  frames = play.frames() - start;
  Json dump = DumpState(play.world());
  // The sound journal counts in frames; the speed control is the one pressed.
  for (const char* clock : {"frame", "time", "sound", "speed", "buttons"}) dump.erase(clock);
  return dump;
}

TEST(FastForward, TheFlightEndsAsAt1xInFewerFrames) {
  for (int stage : {0, 9, 17, 33}) {  // 33: a patrol runs with the flight
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    int64_t frames1 = 0, frames2 = 0, frames3 = 0;
    const Json at1 = FlightAtSpeed(stage, 0, frames1);
    const Json at2 = FlightAtSpeed(stage, 1, frames2);
    const Json at3 = FlightAtSpeed(stage, 2, frames3);
    EXPECT_EQ(at1["mode"], "SUCCESS");
    // Compares the whole remaining dump, so a difference in any field left in it fails the test,
    // not just a different outcome.
    EXPECT_EQ(at2, at1);
    EXPECT_EQ(at3, at1);
    // A flight of 300 frames at 1x must take fewer than 200 at 2x. Exactly half would be 150, so
    // the bound leaves some slack.
    EXPECT_LT(frames2, frames1 * 2 / 3);
    EXPECT_LT(frames3, frames2);
  }
}

TEST(FastForward, TheSpeedLastsIntoTheNextStage) {
  StagePlay play(Options(), 0);
  ASSERT_TRUE(play.RunUntilReady());
  play.Draw(play.Solution()[0]);
  Press(play, "speed");
  ASSERT_TRUE(play.RunUntilResult());
  ASSERT_EQ(play.Mode(), GameMode::STATE::SUCCESS);
  // Taps on the success screen until the next stage waits for its lines.
  ASSERT_TRUE(play.RunUntil(
      [&] {
        // The condition itself plays frames, a press and a release at each check, so the taps go
        // on until the next stage is built and idle.
        play.Frame({{PointerEvent::Type::kDown, 270, 480}});
        play.Frame({{PointerEvent::Type::kUp, 270, 480}});
        return play.View().built_stage_ == 1 && play.Mode() == GameMode::STATE::IDLE;
      },
      600));
  EXPECT_EQ(DumpState(play.world())["speed"], 2);
  ASSERT_TRUE(play.RunUntil([&] { return play.Mode() == GameMode::STATE::IDLE; }, 600));
  play.Draw({{-4, -11}, {4, 7}, {5.02f, 9.28f}});  // the second stage's reference stroke
  // Held in a variable because the iterator found below points into it.
  const Json buttons = PlayerControl::OnScreen(play.world());
  const auto speed = std::find_if(buttons.begin(), buttons.end(), [](const Json& b) { return b["name"] == "speed"; });
  // Stops the test before the iterator is dereferenced when the control is absent, and prints the
  // mode to show where the game was.
  ASSERT_NE(speed, buttons.end()) << GameMode::StateName(play.Mode());
  EXPECT_EQ((*speed)["label"], "SPEED 2x");
}

}  // namespace
}  // namespace vellura::test
