#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorFixture.h"

namespace vellura::test {
namespace {

using Calls = std::vector<std::string>;

class AnimatorEventTest : public AnimatorFixture {};

TEST_F(AnimatorEventTest, AnEventCallsItsOperationOnTheFrameItsTimeIsReached) {
  // 1/60 s frames: 0.5 s after the state is entered is exactly 30 frames later.
  const std::string fields = R"("states_": [{"value": 1, "clip": "go"}],
    "clips_": [{"name": "go", "length": 1, "events": [
      {"time": 0.5, "operation": "Mark", "argument": "half"},
      {"time": 0, "operation": "Mark", "argument": "start"}]}])";
  struct Case {
    const char* how;
    int default_state;
    int enter_after_frame;   // -1: the default state plays from the scene load
    int enter_in_update_of;  // -1: not from an Update
    Calls expected;
  };
  const Case cases[] = {
      {"default state from load", 1, -1, -1, {"start@1", "half@30"}},
      {"value set after frame 10", 0, 10, -1, {"start@11", "half@40"}},
      // Entered in frame 10 before the animation phase: time 0 is in frame 10.
      {"value set in the Update of frame 10", 0, -1, 10, {"start@10", "half@40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    world = MakeWorld();
    Load(fields + R"(, "default_state_": )" + std::to_string(c.default_state));
    if (c.enter_after_frame >= 0) {
      Run(c.enter_after_frame);
      Controller().SetInteger("anim_num", 1);
    }
    Anim().Require<AnimReceiver>().pick_in_frame = c.enter_in_update_of;
    Anim().Require<AnimReceiver>().pick_value = 1;
    while (FrameNow() < 100 && Received().size() < 2) Run(1);
    EXPECT_EQ(Received(), c.expected);
    Run(120);  // a held clip never fires again
    EXPECT_EQ(Received().size(), 2u);
  }
}

TEST_F(AnimatorEventTest, EventsInsideOneAdvanceFireOnceEachInTimeOrder) {
  // Written out of order; "c" and "d" share a time and keep their file order.
  Load(R"("states_": [{"value": 0, "clip": "go"}],
    "clips_": [{"name": "go", "length": 1, "events": [
      {"time": 0.012, "operation": "Mark", "argument": "b"},
      {"time": 0.5, "operation": "Mark", "argument": "c"},
      {"time": 0.01, "operation": "Mark", "argument": "a"},
      {"time": 0.5, "operation": "Mark", "argument": "d"}]}])");
  Run(1);
  EXPECT_EQ(Received(), (Calls{"a@1", "b@1"}));
  // A long frame (a stall) still fires each event it passes exactly once.
  world->Frame(0.1);
  for (int i = 0; i < 3; ++i) world->Frame(0.15);  // frame 5 covers 0.42 s to 0.57 s
  EXPECT_EQ(Received(), (Calls{"a@1", "b@1", "c@5", "d@5"}));
  Run(60);
  EXPECT_EQ(Received().size(), 4u);
}

TEST_F(AnimatorEventTest, AnEventThatEndsThePlayIsTheLastToFire) {
  struct Case {
    const char* op;
    const char* argument;
  };
  // Hiding the animator's object, disabling the animator, switching its state.
  const Case cases[] = {{"Hide", "null"}, {"Stop", "null"}, {"Pick", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    world = MakeWorld();
    Load(std::string(R"("states_": [{"value": 0, "clip": "go"}, {"value": 2, "clip": "other"}],
      "clips_": [{"name": "other", "length": 1},
                 {"name": "go", "length": 1, "loop": true, "events": [
        {"time": 0.01, "operation": "Mark", "argument": "before"},
        {"time": 0.011, "operation": ")") +
         c.op + R"(", "argument": )" + c.argument + R"(},
        {"time": 0.012, "operation": "Mark", "argument": "after"}]}])");
    Run(30);
    EXPECT_EQ(Received(), (Calls{"before@1", std::string(c.op) + "@1"}));
    EXPECT_EQ(world->log().CountErrors(), 0);
  }
}

TEST_F(AnimatorEventTest, AThrowingEventLogsOneLineAndTheNextEventStillFires) {
  Load(R"("states_": [{"value": 0, "clip": "go"}],
    "clips_": [{"name": "go", "length": 1, "loop": true, "events": [
      {"time": 0.2, "operation": "Boom"}, {"time": 0.2, "operation": "Mark", "argument": "next"}]}])");
  Run(60);
  EXPECT_EQ(Received(), (Calls{"Boom@12", "next@12"}));
  ASSERT_EQ(world->log().CountErrors(), 1);
  EXPECT_TRUE(world->log().Contains("animation event 'Boom' of Anim (AnimReceiver): boom"));
  Run(60);  // the loop's next pass calls it again: one more line, and the animator lives on
  EXPECT_EQ(world->log().CountErrors(), 2);
  EXPECT_EQ(Received().back(), "next@72");
}

TEST_F(AnimatorEventTest, AnimatorsAdvanceInTheOrderTheyWereEnabled) {
  // Each object's clip notes the object's name at time 0.
  auto object = [](const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "AnimReceiver"}, {"type": "Animator",
      "states_": [{"value": 0, "clip": "go"}],
      "clips_": [{"name": "go", "events": [{"time": 0, "operation": "Mark", "argument": ")" +
           name + R"("}]}]}]})";
  };
  SceneLoader::LoadText(*world, R"({"objects": [)" + object("A") + ", " + object("B") + "]}", "order.json", ".");
  Calls journal;
  GameObject& a = world->Child("A");
  GameObject& b = world->Child("B");
  a.Require<AnimReceiver>().journal = &journal;
  b.Require<AnimReceiver>().journal = &journal;
  Run(1);
  a.SetActive(false);
  b.SetActive(false);
  b.SetActive(true);
  a.SetActive(true);
  Run(1);
  EXPECT_EQ(journal, (Calls{"A@1", "B@1", "B@2", "A@2"}));
}

}  // namespace
}  // namespace vellura::test
