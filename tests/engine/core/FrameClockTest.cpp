#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// Records what fixed-step code sees of the pointer.
class EdgeWatcher : public Component {
 public:
  void FixedUpdate() override {
    if (world().input().GetMouseButtonDown()) ++downs;
    if (world().input().GetMouseButtonUp()) ++ups;
    last_step_time = world().time().Now();
  }
  void Update() override {
    if (world().input().GetMouseButtonDown()) ++frame_downs;
  }
  int downs = 0, ups = 0, frame_downs = 0;
  double last_step_time = 0;
};

class FrameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Instance().Add<EdgeWatcher>("EdgeWatcher");
    world = MakeWorld();
    watcher = &world->CreateObject("W").AddComponent<EdgeWatcher>();
    world->Frame(0.0);  // starts it
  }
  std::unique_ptr<World> world;
  EdgeWatcher* watcher = nullptr;
};

TEST_F(FrameClockTest, SixtyFramesOfASixtiethRunExactlyFiftyFixedSteps) {
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    const Ticks before = world->time().FixedClock();
    world->Frame(1.0 / 60);
    steps += static_cast<int>((world->time().FixedClock() - before) / world->time().FixedStepTicks());
  }
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(world->time().FrameClock(), kTicksPerSecond);
  EXPECT_DOUBLE_EQ(world->time().Now(), 1.0);
  EXPECT_DOUBLE_EQ(watcher->last_step_time, 1.0);
}

TEST_F(FrameClockTest, PressInAFrameWithoutAFixedStepReachesTheNextFixedStepOnce) {
  // 1/120 s frames: a fixed step only every 2.4 frames.
  world->Frame(1.0 / 120, {{PointerEvent::Type::kDown, 100, 200}});
  const int downs_after_first = watcher->downs;
  for (int i = 0; i < 10; ++i) world->Frame(1.0 / 120);
  EXPECT_EQ(downs_after_first + watcher->downs - downs_after_first, 1);
  EXPECT_EQ(watcher->downs, 1);
  EXPECT_EQ(watcher->frame_downs, 1);  // per-frame code saw it in its own frame only
  EXPECT_EQ(world->input().mousePosition(), (Vector3{100, 200, 0}));
}

TEST_F(FrameClockTest, PressAndReleaseInOneShortFrameAreBothSeenByTheNextStep) {
  world->Frame(1.0 / 240, {{PointerEvent::Type::kDown, 1, 1}, {PointerEvent::Type::kUp, 1, 1}});
  for (int i = 0; i < 6; ++i) world->Frame(1.0 / 240);
  EXPECT_EQ(watcher->downs, 1);
  EXPECT_EQ(watcher->ups, 1);
  EXPECT_FALSE(world->input().GetMouseButton());
}

TEST_F(FrameClockTest, EdgeFromAFrameWithSeveralStepsIsConsumedByTheFirst) {
  world->Frame(0.06, {{PointerEvent::Type::kDown, 5, 5}});  // three fixed steps
  EXPECT_EQ(watcher->downs, 1);
}

TEST_F(FrameClockTest, ALongStallRunsAtMostTheAllowedNumberOfSteps) {
  world->time().SetMaxFixedStepsPerFrame(4);
  const Ticks before = world->time().FixedClock();
  world->Frame(5.0);
  EXPECT_EQ(world->time().FixedClock() - before, 4 * world->time().FixedStepTicks());
}

TEST_F(FrameClockTest, FastForwardRunsGameTimeFasterWithTheSameFixedStep) {
  struct Case {
    int speed;
    double frame;  // real seconds of each frame
    int frames;
  };
  // The last case is a slow frame of a browser: at 3x it needs three times the
  // steps that the cap allows at 1x, and runs them all in that frame.
  const Case cases[] = {{1, 1.0 / 60, 60}, {2, 1.0 / 60, 60}, {3, 1.0 / 60, 60}, {3, 0.16, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << "x, " << c.frames << " frames of " << c.frame << " s");
    world = MakeWorld();
    world->Frame(0.0);
    world->time().SetSpeed(c.speed);
    const Ticks frame_before = world->time().FrameClock();
    const Ticks fixed_before = world->time().FixedClock();
    for (int i = 0; i < c.frames; ++i) world->Frame(c.frame);
    const Ticks game = SecondsToTicks(c.speed * c.frame * c.frames);
    EXPECT_EQ(world->time().FrameClock() - frame_before, game);
    EXPECT_EQ(world->time().FixedStepTicks(), SecondsToTicks(0.02));
    EXPECT_EQ((world->time().FixedClock() - fixed_before) / world->time().FixedStepTicks(),
              game / world->time().FixedStepTicks())
        << "every fixed step due ran";
  }
}

TEST(FrameClockSpeed, ASpeedChangedInTheMiddleOfAFrameStillRunsTheStepsItMadeDue) {
  Time time;
  time.SetSpeed(3);
  time.BeginFrame(SecondsToTicks(0.16));  // 0.48 s of game time: 24 steps
  time.SetSpeed(1);                       // a press on the speed control in this frame
  int steps = 0;
  while (time.BeginFixedStep()) {
    ++steps;
    time.EndFixedStep();
  }
  EXPECT_EQ(steps, 24);
  EXPECT_EQ(time.FixedClock(), time.FrameClock());
}

}  // namespace
}  // namespace vellura::test
