// One helicopter's flight: every third point of its line, the end of the line,
// the climb and the rescue (and a rescue taken over during the climb), the turn
// and the roll into it, the speed of each leg, crashes, and re-enabling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/GameMain.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/game/MiniGame.h"

namespace vellura::test {
namespace {

using Options = MiniGame::Options;
using State = GameMode::STATE;

// A line of `count` points one unit apart, eastward from (x, z).
GameObject& MakeLine(MiniGame& g, float x, float z, int count) {
  // The first point lies one unit east of x, so point i sits at x + 1 + i. With x at -5, twelve
  // points run from -4 to 7. The children's order is the flying order, since the helicopter's line
  // index is used as a child index.
  GameObject& line = g.world().CreateObject("TestLine", g.draw().clones_.get());
  for (int i = 0; i < count; ++i) g.world().CreateObject("P", &line).transform().SetPosition({x + 1.0f + i, 0, z});
  return line;
}

// The `helicopter` text is a fragment of JSON fields that override the helicopter's own values,
// such as "rot_speed_": 0, while `scenery` is a whole JSON list. The helicopter has colour 0 and
// waits at x -5, z -6, which is why the lines made for it start there.
Options OneHelicopter(const std::string& people, const std::string& helicopter = "",
                      const std::string& scenery = "[]") {
  Options o;
  o.stages = {{Record("[" + Heli(0, -5, -6) + "]", people), scenery}};
  o.helicopter = helicopter;
  return o;
}

// Colour 3 matches no helicopter in the tests that use this person, and z 9 is far from the rows
// they fly on. Nobody picks it up, so the stage cannot succeed before the event under test.
const std::string kBystander = "[" + Person(3, 5, 9) + "]";

// Game time of the last fixed step; between frames the frame clock is the same.
double StepTime(MiniGame& g) { return TicksToSeconds(g.world().time().FixedClock()); }

// Where a segment that left `start` toward `target` at `speed` should be
// `elapsed` seconds later: straight, at constant speed, stopping on the target.
Vector3 Along(const Vector3& start, const Vector3& target, double elapsed, float speed) {
  // The fraction flown is elapsed time over distance, times speed: 6 units at speed 3 after 1
  // second gives 1 / 6 * 3 = 0.5. Start and target must differ, because zero elapsed over zero
  // distance is NaN and the clamp lets NaN through.
  const double f = std::clamp(elapsed / vec::Distance(start, target) * speed, 0.0, 1.0);
  return start + (target - start) * static_cast<float>(f);
}

// Returning an AssertionResult rather than a bool puts both positions in the failure message, and
// callers can still test it as a condition to stop at the first mismatch.
testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
  if (vec::Distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

bool RoutineIs(const HelicopterAction& heli, const char* name) { return std::string(heli.RoutineName()) == name; }

// The index follows the order of people in the stage record. An index out of range throws from
// at(), and the returned reference is good only while that person exists.
CharacterAction& PersonAt(MiniGame& g, int i) {
  return *g.people().GetCharacters()->at(static_cast<size_t>(i))->action_;
}

TEST(HelicopterLine, EveryThirdPointIsFlownAndTheLastOneVisitedFailsTheStage) {
  struct Case {
    int points;
    std::vector<int> visited;
  };
  // The step of three need not land on the end of the line. With 8 points the helicopter flies to
  // 0, 3 and 6, and point 7 is never a target; with a single point it flies to that one and fails
  // there.
  const Case cases[] = {{10, {0, 3, 6, 9}}, {8, {0, 3, 6}}, {1, {0}}};
  for (const Case& c : cases) {
    MiniGame g(OneHelicopter(kBystander));
    g.StartAndWaitForLines();
    GameObject& line = MakeLine(g, -5, -6, c.points);
    HelicopterAction& heli = g.heli(0);
    heli.SetLineParent(&line);
    g.mode().ChangeGameMode("play");
    std::vector<int> targets;
    int fail_frame_target = -1;
    for (int frame = 0; frame < 400 && g.State() == State::PLAY; ++frame) {
      // The index is sampled before the frame runs, so it names the point being flown to during
      // that frame. Sampling afterwards would also catch the jump to the last index on the failing
      // frame, for example 7 on the 8-point line, which was never flown to.
      if (targets.empty() || targets.back() != heli.current_line_index_) targets.push_back(heli.current_line_index_);
      g.Frame();
      if (g.State() == State::FAIL) fail_frame_target = targets.back();
    }
    EXPECT_EQ(targets, c.visited) << c.points << " points";
    EXPECT_EQ(g.State(), State::FAIL);
    EXPECT_EQ(g.Events(ProgressionStatus::Fail), 1) << "sent once";
    // The index finishes at the end of the line even where that point was skipped: 7 for 8 points,
    // though the flight stopped at point 6.
    EXPECT_EQ(heli.current_line_index_, c.points - 1);
    // It reached the last visited point on that very step, and went no further.
    EXPECT_EQ(fail_frame_target, c.visited.back());
    const Vector3 last = line.GetChild(c.visited.back()).transform().position();
    // Arrival counts within a radius, so the helicopter may stop slightly short of the point and
    // the check allows for that.
    EXPECT_LT(vec::Distance(heli.transform().position(), last), 0.2f);
    // The stage has already failed here. The extra frames would expose a second failure event sent
    // by a helicopter that kept running its line.
    g.Frames(60);
    EXPECT_EQ(g.Events(ProgressionStatus::Fail), 1);
    EXPECT_EQ(g.Errors(), 0);
  }
}

TEST(HelicopterRescue, TouchingItsPersonClimbsToHeightSixtyAndPicksThePersonUpAfterTheRescueTime) {
  MiniGame g(OneHelicopter("[" + Person(0, 0, -6) + "]"));
  g.StartAndWaitForLines();
  HelicopterAction& heli = g.heli(0);
  CharacterAction& person = *g.people().GetCharacters()->at(0)->action_;
  heli.SetLineParent(&MakeLine(g, -5, -6, 12));  // straight through the person and on
  g.mode().ChangeGameMode("play");
  ASSERT_TRUE(g.FramesUntil([&] { return std::string(heli.RoutineName()) == "Rescue"; }, 300));
  EXPECT_EQ(heli.GetRescueNum(), 1);
  EXPECT_FALSE(heli.shadow_->activeSelf());
  // The climb's target takes x and z from the person and its height from the constant, so the
  // helicopter rises over the person and not over the spot where it touched them.
  EXPECT_EQ(heli.rescue_pos_, (Vector3{0, HelicopterAction::RESCUE_POS_Y, -6}));
  ASSERT_TRUE(g.FramesUntil([&] { return std::string(heli.RoutineName()) == "Inert"; }, 300));
  const Vector3 hover = heli.transform().position();
  EXPECT_LT(vec::Distance(hover, heli.rescue_pos_), 0.5f) << "within the rescue range";
  EXPECT_GT(hover.y, 59.0f);
  const double reached = g.world().time().Now();
  ASSERT_TRUE(g.FramesUntil([&] { return person.IsRescue(); }, 300));
  // The wait is seen through whole frames, so the measured time may differ from one second by up
  // to one step. The small extra term absorbs rounding in the clock arithmetic.
  EXPECT_NEAR(g.world().time().Now() - reached, 1.0, MiniGame::kStep + 1e-6) << "rescue_time_ later";
  EXPECT_EQ(person.heli_transform_.get(), &heli.gameObject());
  // The stage result is read two frames after the pickup, which leaves time for the rescue to be
  // turned into a change of mode.
  g.Frames(2);
  EXPECT_EQ(g.State(), State::SUCCESS);
  EXPECT_EQ(g.Events(ProgressionStatus::Complete), 1);
  // It hovers on: its line never fails the stage.
  g.Frames(200);
  EXPECT_EQ(heli.transform().position(), hover);
  EXPECT_EQ(g.Events(ProgressionStatus::Fail), 0);
  EXPECT_EQ(g.Errors(), 0);
}

TEST(HelicopterRescue, PeopleOfAnotherColourAndTheUnionPointAreFlownThrough) {
  // The person on the flight path has colour 1 and the helicopter colour 0. The person it could
  // rescue stands at z 9, off the line, so a rescue count above zero could only come from a wrong
  // match.
  Options o = OneHelicopter("[" + Person(1, -2, -6) + ", " + Person(0, 4, 9) + "]");
  MiniGame g(o);
  // Move the union point onto the line.
  g.world().Child("Main/GameView/StageControl/Common/UnionPoint").transform().SetPosition({0, 0, -6});
  g.StartAndWaitForLines();
  HelicopterAction& heli = g.heli(0);
  heli.SetLineParent(&MakeLine(g, -5, -6, 10));
  g.mode().ChangeGameMode("play");
  ASSERT_TRUE(g.FramesUntil([&] { return g.State() != State::PLAY; }, 400));
  EXPECT_EQ(g.Events(ProgressionStatus::Fail), 1) << "it ran out of line";
  EXPECT_EQ(heli.current_line_index_, 9);
  EXPECT_EQ(heli.GetRescueNum(), 0);
}

TEST(HelicopterRoll, TheRollStepsByTiltSpeedAndIsHeldAtThirtyDegreesEitherSide) {
  struct Case {
    float target_x;  // far to the right or to the left
    float first, second, held;
  };
  // Each step rolls 1.2 degrees, and Euler angles are read in the range 0 to 360, so a roll of
  // -1.2 shows as 358.8 and the limit of -30 as 330. Flying to the right rolls negative, to the
  // left positive.
  const Case cases[] = {{40, 358.8f, 357.6f, 330.0f}, {-40, 1.2f, 2.4f, 30.0f}};
  for (const Case& c : cases) {
    // No heading turn, so the target stays on the same side throughout.
    MiniGame g(OneHelicopter(kBystander, "\"rot_speed_\": 0"));
    g.StartAndWaitForLines();
    HelicopterAction& heli = g.heli(0);
    GameObject& line = g.world().CreateObject("TestLine", g.draw().clones_.get());
    g.world().CreateObject("P", &line).transform().SetPosition({c.target_x, 0, -6});
    heli.SetLineParent(&line);
    g.mode().ChangeGameMode("play");
    g.Frame();  // Idle hands over to the line flight
    std::vector<float> rolls;
    for (int i = 0; i < 40; ++i) {
      g.Frame();
      // The roll is applied to the tilt_ object, apart from the helicopter's own transform, which
      // carries the heading.
      rolls.push_back(heli.tilt_->transform().eulerAngles().z);
    }
    EXPECT_NEAR(rolls[0], c.first, 1e-3f) << c.target_x;
    EXPECT_NEAR(rolls[1], c.second, 1e-3f) << c.target_x;
    // Entry 20 comes twenty steps after the first, so it should read 358.8 - 24 = 334.8 on the
    // right and 25.2 on the left, still short of the limit.
    EXPECT_NEAR(rolls[20], c.first + (c.second - c.first) * 20, 1e-2f) << c.target_x;
    // Thirty degrees at 1.2 a step takes 25 steps, which is entry 24. Checking from entry 26
    // leaves a little room for rounding at the limit, and the later entries show that the roll
    // does not overshoot or swing back.
    for (size_t i = 26; i < rolls.size(); ++i) EXPECT_NEAR(rolls[i], c.held, 1e-3f) << c.target_x << " step " << i;
  }
}

TEST(HelicopterHeading, TheHelicopterTurnsAboutTheVerticalTowardWhereItFlies) {
  Options o;
  o.stages = {{Record(R"([{"type": 0, "start_pos_": [5, 0, -8], "spawn_pos_": [-5, 0, -8]}])", kBystander)}};
  MiniGame g(o);
  // The turn is watched during the approach, so the test starts the game without waiting for the
  // helicopter to reach its place, ten units east of the spawn.
  g.main().StartGame(nullptr);
  HelicopterAction& heli = g.heli(0);
  float last_x = 0.0f;
  for (int i = 0; i < 30; ++i) {
    g.Frame();
    const Vector3 forward = heli.transform().forward();
    EXPECT_GE(forward.x, last_x - 1e-5f) << "it keeps turning the same way, step " << i;
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "no pitch";
    last_x = forward.x;
  }
  // A forward x above 0.95 means the heading is within about 18 degrees of due east.
  EXPECT_GT(last_x, 0.95f) << "it faces east, where its waiting position lies";
}

TEST(HelicopterHeading, AnArrivalRadiusOfZeroKeepsItOnItsTargetFacingAheadWithoutGoingWrong) {
  // Arrived but never "within" a radius of 0: it stays in its approach, on the target,
  // turning toward a zero direction every step.
  MiniGame g(OneHelicopter(kBystander, "\"end_range_\": 0"));
  g.main().StartGame(nullptr);
  HelicopterAction& heli = g.heli(0);
  // Starting at 70 degrees makes the last check mean something: a helicopter that never turned
  // would otherwise face straight ahead already.
  heli.transform().SetRotation(Quaternion::AngleAxis(70.0f, vec::kUp));
  g.Frames(60);
  EXPECT_EQ(std::string(heli.RoutineName()), "Spawn");
  EXPECT_EQ(heli.transform().position(), (Vector3{-5, 0, -6}));
  const Quaternion q = heli.transform().rotation();
  // Normalising a zero direction can produce NaN, which would then spread through every later
  // rotation, so each component is checked.
  EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
  EXPECT_NEAR(heli.transform().forward().z, 1.0f, 1e-3f) << "a zero direction looks straight ahead";
  EXPECT_EQ(g.Errors(), 0);
}

TEST(HelicopterCrash, TouchingABuildingFreezesTheHelicopterAndFailsTheStageAfterTheDestroyTime) {
  const std::string tower =
      R"([{"name": "Tower", "position": [-1, 4, -6], "scale": [1, 8, 1], "components": [{"type": "BoxCollider"}]}])";
  MiniGame g(OneHelicopter(kBystander, "", tower));
  g.StartAndWaitForLines();
  HelicopterAction& heli = g.heli(0);
  // The handle is taken before the crash, because `heli` is a plain reference and must not be used
  // once the helicopter is destroyed. The handle turns false at that point and can still be
  // tested.
  Ref<GameObject> heli_object = &heli.gameObject();
  heli.SetLineParent(&MakeLine(g, -5, -6, 10));
  g.mode().ChangeGameMode("play");
  ASSERT_TRUE(g.FramesUntil([&] { return std::string(heli.RoutineName()) == "Inert"; }, 300));
  const double contact = g.world().time().Now();
  // This is a copy of the position, needed later to compare with the crash object when the
  // helicopter itself no longer exists.
  const Vector3 wreck = heli.transform().position();
  g.Frames(10);
  EXPECT_EQ(heli.transform().position(), wreck) << "frozen where it hit";
  ASSERT_TRUE(g.FramesUntil([&] { return g.State() == State::FAIL; }, 300));
  EXPECT_NEAR(g.world().time().Now() - contact, 1.0, MiniGame::kStep + 1e-6) << "destroy_time_ later";
  EXPECT_EQ(g.Events(ProgressionStatus::Fail), 1);
  EXPECT_FALSE(heli_object) << "the helicopter is gone";
  GameObject& clones = *g.fleet().clones_;
  ASSERT_EQ(clones.childCount(), 1) << "the wreck in the helicopter's place";
  GameObject& crash = clones.GetChild(0);
  EXPECT_EQ(crash.name(), "Crash");
  EXPECT_EQ(crash.transform().position(), wreck);
  EXPECT_EQ(g.Errors(), 0);
}

TEST(HelicopterCrash, TwoHelicoptersThatMeetBothCrashAndBothFail) {
  Options o;
  o.stages = {{Record("[" + Heli(0, -4, -6) + ", " + Heli(1, 4, -6) + "]", kBystander)}};
  MiniGame g(o);
  g.StartAndWaitForLines();
  g.Stroke({{-4, -6}, {4, -6}});
  g.Stroke({{4, -6}, {-4, -6}});
  // No mode change is requested here: play has begun by the time both helicopters have been given
  // their strokes.
  ASSERT_EQ(g.State(), State::PLAY);
  ASSERT_TRUE(g.FramesUntil([&] { return g.State() == State::FAIL; }, 400));
  // The wait above ends at the first failure. A few more frames let the other helicopter's report
  // arrive before the events are counted.
  g.Frames(5);
  EXPECT_EQ(g.Events(ProgressionStatus::Fail), 2) << "each reports its own crash";
  for (const HelicopterInfo* h : *g.fleet().GetHelicopters()) EXPECT_FALSE(h->action_);
}

TEST(HelicopterContacts, OverlapsOutsideThePlayAreIgnored) {
  // Two helicopters fly in through each other, and wait on top of their people.
  Options o;
  // The two spawn and waiting positions are swapped, so the paths cross at x 0. Each person stands
  // at the waiting position of the helicopter of the same colour, so both a crash and a rescue
  // would follow if contacts counted before play.
  o.stages = {{Record(R"([{"type": 0, "start_pos_": [-3, 0, -6], "spawn_pos_": [3, 0, -6]},
                          {"type": 1, "start_pos_": [3, 0, -6], "spawn_pos_": [-3, 0, -6]}])",
                      "[" + Person(0, -3, -6) + ", " + Person(1, 3, -6) + "]")}};
  MiniGame g(o);
  g.StartAndWaitForLines();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(std::string(g.heli(i).RoutineName()), "Idle");
    EXPECT_EQ(g.heli(i).GetRescueNum(), 0);
  }
  EXPECT_EQ(g.State(), State::IDLE);
  EXPECT_EQ(g.Errors(), 0);
}

TEST(HelicopterSpawn, ASpawnAtTheWaitingPositionWaitsFromTheFirstStep) {
  MiniGame g(OneHelicopter(kBystander));
  g.main().StartGame(nullptr);
  g.Frame();
  EXPECT_EQ(std::string(g.heli(0).RoutineName()), "Idle");
  EXPECT_TRUE(g.heli(0).effect_->activeSelf()) << "the guide shows while it waits for a line";
}

// Yaw in degrees after one step of the heading turn from `yaw` toward
// `target_yaw`. The heading keeps only the vertical part of the look rotation and
// is left unnormalised, at length sqrt(1/2): the angle measured against it never
// falls below 90 degrees, so a step turns rot_speed over that angle of the way
// round, not rot_speed degrees.
double NextYaw(double yaw, double target_yaw, double rot_speed) {
  constexpr double kDeg = 180.0 / std::numbers::pi;
  // The remainder lies between -180 and 180. From -150 to 90 the plain difference is 240, and this
  // gives -120, so the turn passes through 180 instead of through 0.
  const double delta = std::remainder(target_yaw - yaw, 360.0);  // the shorter way round
  // The angle between two rotations is twice the arccosine of their dot product, here scaled by
  // the heading's length. For a quarter turn that is 0.707 * 0.707 = 0.5, hence 120 degrees; with
  // no turn left it is still 90.
  const double angle = 2.0 * std::acos(std::sqrt(0.5) * std::cos(delta / 2.0 / kDeg)) * kDeg;
  // With a rot_speed of 6 and a quarter turn to go, the step is 90 * 6 / 120 = 4.5 degrees. The
  // cap at 1 stops a large speed from turning past the target.
  return yaw + delta * std::min(1.0, rot_speed / angle);
}

double Yaw(const HelicopterAction& heli) {
  // With x first and z second, yaw is 0 along +z and 90 along +x, matching a turn about the
  // vertical axis.
  const Vector3 f = heli.transform().forward();
  return std::atan2(f.x, f.z) * 180.0 / std::numbers::pi;
}

TEST(HelicopterHeading, EachStepTurnsTheShareOfTheWayThatRotSpeedIsOfTheAngleToTheHeading) {
  // The approach flies due east (yaw 90): a quarter turn, a small one, and one the far way round.
  const double starts[] = {0.0, 80.0, -150.0};
  for (const double start : starts) {
    Options o;
    o.stages = {{Record(R"([{"type": 0, "start_pos_": [5, 0, -8], "spawn_pos_": [-5, 0, -8]}])", kBystander)}};
    MiniGame g(o);
    g.main().StartGame(nullptr);
    HelicopterAction& heli = g.heli(0);
    heli.transform().SetRotation(Quaternion::AngleAxis(static_cast<float>(start), vec::kUp));
    double expected = start;
    for (int i = 0; i < 20; ++i) {
      g.Frame();
      // The prediction feeds on its own last value and not on the measured yaw, so a small error
      // in the turning rule would build up over the steps and show.
      expected = NextYaw(expected, 90.0, heli.rot_speed_);
      // Yaw comes back between -180 and 180 while the prediction may run past that, so the
      // difference is wrapped: 179 and -181 count as the same heading.
      ASSERT_NEAR(std::remainder(Yaw(heli) - expected, 360.0), 0.0, 0.02) << "from " << start << ", step " << i;
    }
    EXPECT_TRUE(RoutineIs(heli, "Spawn"));
  }
}

TEST(HelicopterSegment, TheApproachTheLineFlightAndTheClimbGoStraightAtTheirOwnSpeed) {
  struct Case {
    std::string name;
    Options options;
    // Brings the helicopter to the start of the segment; returns the segment's target.
    std::function<Vector3(MiniGame&)> begin;
    const char* routine;
    // A pointer to member lets each case name the speed it depends on, which is then read from the
    // live helicopter, so the test follows the configured value.
    float HelicopterAction::*speed;
  };
  Options approach;
  approach.stages = {{Record(R"([{"type": 0, "start_pos_": [5, 0, -8], "spawn_pos_": [-5, 0, -8]}])", kBystander)}};
  const Case cases[] = {
      {"approach", approach,
       [](MiniGame& g) {
         g.main().StartGame(nullptr);
         return Vector3{5, 0, -8};
       },
       "Spawn", &HelicopterAction::move_speed_},
      {"line flight", OneHelicopter(kBystander),
       [](MiniGame& g) {
         g.StartAndWaitForLines();
         GameObject& line = g.world().CreateObject("TestLine", g.draw().clones_.get());
         g.world().CreateObject("P", &line).transform().SetPosition({3, 0, -6});
         g.heli(0).SetLineParent(&line);
         g.mode().ChangeGameMode("play");
         g.Frame();  // Idle hands over and starts the segment
         return Vector3{3, 0, -6};
       },
       "Moving", &HelicopterAction::move_speed_},
      {"climb", OneHelicopter("[" + Person(0, 0, -6) + ", " + Person(3, 5, 9) + "]"),
       [](MiniGame& g) {
         g.StartAndWaitForLines();
         g.heli(0).SetLineParent(&MakeLine(g, -5, -6, 12));
         g.mode().ChangeGameMode("play");
         // An ASSERT macro cannot be used here, because it returns without a value and this lambda
         // must return a Vector3. The routine is asserted again once the lambda is done.
         EXPECT_TRUE(g.FramesUntil([&] { return RoutineIs(g.heli(0), "Rescue"); }, 300));
         return Vector3{0, HelicopterAction::RESCUE_POS_Y, -6};
       },
       "Rescue", &HelicopterAction::rise_speed_},
  };
  for (const Case& c : cases) {
    MiniGame g(c.options);
    const Vector3 target = c.begin(g);
    HelicopterAction& heli = g.heli(0);
    ASSERT_TRUE(RoutineIs(heli, c.routine)) << c.name;
    // Position and time are both taken after the frame that began the segment, so they describe
    // the same step. Taking either one earlier would shift the whole predicted path.
    const Vector3 start = heli.transform().position();
    const double start_time = StepTime(g);
    // Short of the target in each case: the arrival is another rule.
    for (int i = 0; i < 40; ++i) {
      g.Frame();
      const testing::AssertionResult near =
          Near(heli.transform().position(), Along(start, target, StepTime(g) - start_time, heli.*c.speed));
      EXPECT_TRUE(near) << c.name << ", step " << i;
      // Once off the path, the later steps would most likely repeat the same failure, so the first
      // one is enough.
      if (!near) break;
    }
    EXPECT_TRUE(RoutineIs(heli, c.routine)) << c.name;
  }
}

TEST(HelicopterRescue, APersonOfItsColourTouchedDuringTheClimbTakesTheRescueOver) {
  MiniGame g(OneHelicopter("[" + Person(0, 0, -6) + ", " + Person(0, 6, 2) + "]"));
  g.StartAndWaitForLines();
  HelicopterAction& heli = g.heli(0);
  CharacterAction& first = PersonAt(g, 0);
  CharacterAction& second = PersonAt(g, 1);
  heli.SetLineParent(&MakeLine(g, -5, -6, 12));
  g.mode().ChangeGameMode("play");
  ASSERT_TRUE(g.FramesUntil([&] { return RoutineIs(heli, "Rescue"); }, 300));
  // The second person is brought under the rising helicopter; its rescue point is
  // still where it stood when the stage was built.
  const Vector3 rising = heli.transform().position();
  second.transform().SetPosition({rising.x, 0, rising.z});
  g.Frame();
  ASSERT_EQ(heli.chara_act_.get(), &second);
  EXPECT_TRUE(RoutineIs(heli, "Rescue"));
  // The count goes up for each person touched, not for each one picked up, so it reads 2 although
  // the first will be left behind.
  EXPECT_EQ(heli.GetRescueNum(), 2);
  EXPECT_EQ(heli.rescue_pos_, (Vector3{6, HelicopterAction::RESCUE_POS_Y, 2}));
  // The climb starts afresh from where the second person was touched.
  const Vector3 redirected = heli.transform().position();
  const double redirected_at = StepTime(g);
  for (int i = 0; i < 3; ++i) {
    g.Frame();
    // The path is measured from the point of the redirect. A climb that kept its old start point
    // or start time would jump or run ahead within these steps.
    ASSERT_TRUE(Near(heli.transform().position(),
                     Along(redirected, heli.rescue_pos_, StepTime(g) - redirected_at, heli.rise_speed_)))
        << "step " << i << " after the redirect";
  }
  ASSERT_TRUE(g.FramesUntil([&] { return RoutineIs(heli, "Inert"); }, 300));
  EXPECT_LT(vec::Distance(heli.transform().position(), heli.rescue_pos_), heli.rescue_range_);
  ASSERT_TRUE(g.FramesUntil([&] { return second.IsRescue(); }, 300));
  EXPECT_EQ(second.heli_transform_.get(), &heli.gameObject());
  EXPECT_FALSE(first.IsRescue()) << "the first person was given up";
  // A pickup of the first person still pending from before the redirect would have time to go off
  // in these frames.
  g.Frames(100);
  EXPECT_FALSE(first.IsRescue());
  EXPECT_EQ(g.State(), State::PLAY) << "one of two people picked up";
  EXPECT_EQ(g.Errors(), 0);
}

TEST(HelicopterCrash, ACrashWhileHoveringStillPicksThePersonUpThenFailsAfterTheDestroyTime) {
  // The wreck outlasts the rescue wait, so the pickup falls due first.
  MiniGame g(OneHelicopter("[" + Person(0, 0, -6) + "]", "\"destroy_time_\": 2"));
  g.StartAndWaitForLines();
  HelicopterAction& heli = g.heli(0);
  const Ref<GameObject> heli_object = &heli.gameObject();
  // Both durations are copied now because they are needed after the helicopter, and its component
  // with it, has been destroyed.
  const double rescue_time = heli.rescue_time_;
  const double destroy_time = heli.destroy_time_;
  CharacterAction& person = PersonAt(g, 0);
  heli.SetLineParent(&MakeLine(g, -5, -6, 12));
  g.mode().ChangeGameMode("play");
  ASSERT_TRUE(g.FramesUntil([&] { return RoutineIs(heli, "Inert"); }, 300));
  const double hovering_since = StepTime(g);
  // Something drifts into the hovering helicopter before the pickup.
  GameObject& debris = g.world().CreateObject("Debris");
  debris.transform().SetPosition(heli.transform().position() + Vector3{0, 4, 0});
  debris.AddComponent<BoxCollider>();
  g.Frame();
  // The debris is met in the frame just run, so the destroy time counts from here. Hovering began
  // about a step earlier, so the pickup is due near 1 second and the end of the wreck near 2.
  const double contact = StepTime(g);
  ASSERT_TRUE(g.FramesUntil([&] { return person.IsRescue(); }, 300)) << "the pickup is not called off";
  EXPECT_NEAR(StepTime(g) - hovering_since, rescue_time, MiniGame::kStep + 1e-6);
  EXPECT_EQ(person.heli_transform_.get(), heli_object.get());
  EXPECT_EQ(g.Events(ProgressionStatus::Fail), 0);
  // The wait watches the failure events and not the stage's state, since the pickup of the only
  // person completes the stage before the wreck is removed.
  ASSERT_TRUE(g.FramesUntil([&] { return g.Events(ProgressionStatus::Fail) > 0; }, 300));
  EXPECT_NEAR(StepTime(g) - contact, destroy_time, MiniGame::kStep + 1e-6);
  EXPECT_FALSE(heli_object) << "the wreck is gone";
  EXPECT_EQ(g.Events(ProgressionStatus::Complete), 1) << "the only person was picked up first";
  g.Frames(20);
  EXPECT_EQ(g.Events(ProgressionStatus::Fail), 1);
}

TEST(HelicopterEnable, ReEnablingAHelicopterPutsItBackToWaiting) {
  struct Case {
    const char* name;
    std::function<void(MiniGame&)> reach;
    const char* routine;
  };
  const Case cases[] = {
      {"approaching",
       [](MiniGame& g) {
         g.main().StartGame(nullptr);
         g.Frames(5);
       },
       "Spawn"},
      {"flying its line",
       [](MiniGame& g) {
         g.StartAndWaitForLines();
         g.heli(0).SetLineParent(&MakeLine(g, -5, -6, 12));
         g.mode().ChangeGameMode("play");
         g.Frames(5);
       },
       "Moving"},
      {"climbing",
       [](MiniGame& g) {
         g.StartAndWaitForLines();
         g.heli(0).SetLineParent(&MakeLine(g, -5, -6, 12));
         g.mode().ChangeGameMode("play");
         EXPECT_TRUE(g.FramesUntil([&] { return RoutineIs(g.heli(0), "Rescue"); }, 300));
       },
       "Rescue"},
  };
  for (const Case& c : cases) {
    Options o;
    // The spawn is six units from the waiting position, so the helicopter is still approaching
    // after five frames. Spawning on the spot would have it waiting from the first step, and the
    // first case could not be reached.
    o.stages = {{Record(R"([{"type": 0, "start_pos_": [-5, 0, -6], "spawn_pos_": [-5, 0, -12]}])",
                        "[" + Person(0, 0, -6) + ", " + Person(3, 5, 9) + "]")}};
    MiniGame g(o);
    c.reach(g);
    HelicopterAction& heli = g.heli(0);
    ASSERT_TRUE(RoutineIs(heli, c.routine)) << c.name;
    // No frame runs between this switch and the checks, so the return to waiting has to happen
    // inside the enabling itself, for the routine and the animator's number alike.
    heli.SetEnabled(false);
    heli.SetEnabled(true);
    EXPECT_TRUE(RoutineIs(heli, "Idle")) << c.name << ": " << heli.RoutineName();
    EXPECT_EQ(heli.animator_->GetInteger("anim_num"), HelicopterAction::IDLE) << c.name;
  }
}

}  // namespace
}  // namespace vellura::test
