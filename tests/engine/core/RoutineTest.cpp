/*
 * Checks the two kinds of routine a component can start: a delayed one, whose body runs once when
 * the clock reaches its due time, and a polled one, called again each frame until it returns true.
 * Hiding or destroying the owner ends a delayed routine that is still waiting, but a body that is
 * already running goes on to its end.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Register();
    world = MakeWorld();
  }
  std::unique_ptr<World> world;
};

TEST_F(RoutineTest, WaitRunsInTheFirstFrameWhoseClockReachesItsDueTime) {
  Probe& p = world->CreateObject("A").AddComponent<Probe>();
  int64_t ran_on = -1;
  p.StartRoutine(0.4, [&] { ran_on = world->time().FrameCount(); });
  // 23 frames of 1/60 s come to about 0.383 s, just short of the delay.
  RunFrames(*world, 23);
  EXPECT_EQ(ran_on, -1);
  RunFrames(*world, 1);  // 24 frames of 1/60 s are exactly 0.4 s
  // The frame count already includes the running frame when the routine reads it, hence 24 and not
  // 23.
  EXPECT_EQ(ran_on, 24);
}

TEST_F(RoutineTest, HidingTheObjectEndsAWaitingRoutine) {
  GameObject& o = world->CreateObject("A");
  Probe& p = o.AddComponent<Probe>();
  bool ran = false;
  p.StartRoutine(0.1, [&] { ran = true; });
  // About 0.033 s have passed, so the routine is still waiting when the object is hidden. The 30
  // frames further down go well past its 0.1 s.
  RunFrames(*world, 2);
  o.SetActive(false);
  o.SetActive(true);  // showing it again does not revive the routine
  RunFrames(*world, 30);
  EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, RoutineWhoseStepsHaveBegunFinishesEvenWhenItHidesItsOwnObject) {
  GameObject& o = world->CreateObject("A");
  Probe& p = o.AddComponent<Probe>();
  std::vector<std::string> steps;
  // Due in the third frame. The object is hidden from inside the body, which must still reach its
  // log line.
  p.StartRoutine(0.05, [&] {
    steps.push_back("hide");
    o.SetActive(false);
    steps.push_back("after hide");
    world->log().Info("screen done");
  });
  RunFrames(*world, 5);
  EXPECT_EQ(steps, (std::vector<std::string>{"hide", "after hide"}));
  EXPECT_TRUE(world->log().Contains("screen done"));
}

TEST_F(RoutineTest, RoutineEndedByAnEarlierRoutineInTheSameFrameDoesNotRun) {
  GameObject& a = world->CreateObject("A");
  GameObject& b = world->CreateObject("B");
  Probe& pa = a.AddComponent<Probe>();
  Probe& pb = b.AddComponent<Probe>();
  bool b_ran = false;
  // Both routines fall due in the same frame and a's was started first, so b is hidden before its
  // own routine gets its turn.
  pa.StartRoutine(0.1, [&] { b.SetActive(false); });
  pb.StartRoutine(0.1, [&] { b_ran = true; });
  RunFrames(*world, 10);
  EXPECT_FALSE(b_ran);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsWaitingRoutines) {
  GameObject& o = world->CreateObject("A");
  Probe& p = o.AddComponent<Probe>();
  bool ran = false;
  p.StartRoutine(0.1, [&] { ran = true; });
  world->Destroy(o);
  RunFrames(*world, 10);
  EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, PolledRoutineRunsItsFirstStepAtOnceThenOncePerFrameUntilDone) {
  Probe& p = world->CreateObject("A").AddComponent<Probe>();
  int calls = 0;
  p.StartRoutine([&] { return ++calls == 3; });
  EXPECT_EQ(calls, 1);
  // The call inside StartRoutine was the first, so two frames bring the count to 3 and the other
  // three must add nothing.
  RunFrames(*world, 5);
  EXPECT_EQ(calls, 3);
}

TEST_F(RoutineTest, PolledRoutineKeepsItsOwnStateFromFrameToFrame) {
  Probe& p = world->CreateObject("A").AddComponent<Probe>();
  std::vector<int> seen;
  // The step's state lives in the lambda itself, and it starts other routines
  // while it runs (which grows the scheduler's list).
  p.StartRoutine([&, attempt = 0]() mutable {
    // If each call worked on a fresh copy of the lambda, attempt would be 1 every time and the
    // routine would never end.
    seen.push_back(++attempt);
    // Due long after the six frames, so these routines never run here.
    p.StartRoutine(10.0, [] {});
    return attempt == 4;
  });
  RunFrames(*world, 6);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnError) {
  GameObject& o = world->CreateObject("A");
  Probe& p = o.AddComponent<Probe>();
  o.SetActive(false);
  EXPECT_THROW(p.StartRoutine(1.0, [] {}), EngineError);
}

TEST_F(RoutineTest, ThrowingRoutineLogsAndOthersStillRun) {
  Probe& p = world->CreateObject("A").AddComponent<Probe>();
  bool second = false;
  // Both fall due in the second frame, the throwing one first, so the other runs only if the
  // exception is caught around each routine.
  p.StartRoutine(0.02, [] { throw EngineError("boom"); });
  p.StartRoutine(0.02, [&] { second = true; });
  RunFrames(*world, 3);
  EXPECT_TRUE(second);
  EXPECT_EQ(world->log().CountErrors(), 1);
}

}  // namespace
}  // namespace vellura::test
