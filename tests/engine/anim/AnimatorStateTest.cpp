/*
 * Pins down when an Animator starts, keeps or drops a clip as its integer value, its enabled flag
 * and its object's active flag change. Most tests load the same two-state scene and tell the clips
 * apart by the child's x, which stays between 0 and 1 in one clip and between 10 and 20 in the
 * other. Frames last 1/60 s, so a position or a state time converts directly to a count of frames
 * since the clip started.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorFixture.h"

namespace vellura::test {
namespace {

using Calls = std::vector<std::string>;

// State 0 loops "idle" (Child x 0 to 1), state 1 plays "result" once (Child x 10
// to 20 over 1 s, an event at 0.25 s) and holds.
const char* const kTwoStates = R"("states_": [{"value": 0, "clip": "idle"}, {"value": 1, "clip": "result"}],
  "clips_": [
    {"name": "idle", "length": 1, "loop": true,
     "tracks": [{"path": "Child", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]},
    {"name": "result", "length": 1,
     "tracks": [{"path": "Child", "property": "position", "keys": [[0, [10, 0, 0]], [1, [20, 0, 0]]]}],
     "events": [{"time": 0.25, "operation": "Mark", "argument": "result"}]}])";

class AnimatorStateTest : public AnimatorFixture {
 protected:
  float ChildX() const { return ChildPosition().x; }
  std::string ClipName() const {
    const AnimClip* clip = Controller().currentClip();
    // A null clip and a clip with an empty name both come out as "", which the tests read as
    // nothing playing.
    return clip != nullptr ? clip->name : "";
  }
};

TEST_F(AnimatorStateTest, HidingFreezesTheClipAndShowingRestartsItInTheCurrentValue) {
  Load(kTwoStates);
  Controller().SetInteger("anim_num", 1);
  Run(10);
  EXPECT_NEAR(ChildX(), 10.0f + 10.0f * 10 / 60, 1e-4);
  Anim().SetActive(false);
  // Running on would have reached frame 40 of the clip, well past the event at frame 15.
  Run(30);  // hidden past the event's time: nothing written, nothing called
  EXPECT_NEAR(ChildX(), 10.0f + 10.0f * 10 / 60, 1e-4);
  EXPECT_TRUE(Received().empty());

  // Shown again with the same value: the result plays from its start.
  Anim().SetActive(true);
  // The restart happens inside SetActive, before another frame runs.
  EXPECT_EQ(Controller().stateTime(), 0.0);
  const int64_t shown_after = FrameNow();
  // Fifteen frames from the restart are 0.25 s, so the event fires in the last of them and x is 10
  // + 10 * 0.25 = 12.5.
  Run(15);
  EXPECT_EQ(Received(), (Calls{"result@" + std::to_string(shown_after + 15)}));
  EXPECT_NEAR(ChildX(), 12.5f, 1e-4);

  // A value set while hidden is kept and applied on the next showing.
  Anim().SetActive(false);
  Controller().SetInteger("anim_num", 0);
  EXPECT_EQ(Controller().GetInteger("anim_num"), 0);
  Anim().SetActive(true);
  EXPECT_EQ(ClipName(), "idle");
  Run(30);
  EXPECT_NEAR(ChildX(), 0.5f, 1e-4);
}

TEST_F(AnimatorStateTest, DisablingTheAnimatorFreezesItAndEnablingRestartsIt) {
  Load(kTwoStates);
  Controller().SetInteger("anim_num", 1);
  Run(6);
  Controller().SetEnabled(false);
  // The comparison below is exact, because a disabled animator must not write the position at all,
  // not even a nearly equal one.
  const float frozen = ChildX();
  Run(30);
  EXPECT_EQ(ChildX(), frozen);
  EXPECT_TRUE(Received().empty());
  Controller().SetEnabled(true);
  EXPECT_EQ(ClipName(), "result");
  EXPECT_EQ(Controller().stateTime(), 0.0);
  Run(1);
  EXPECT_NEAR(ChildX(), 10.0f + 10.0f / 60, 1e-4);
}

// A restart on the second call would leave the state time at 1/60 instead of 21/60.
TEST_F(AnimatorStateTest, SettingTheValueItHasChangesNothing) {
  Load(kTwoStates);
  Controller().SetInteger("anim_num", 1);
  Run(20);
  Controller().SetInteger("anim_num", 1);
  Run(1);
  EXPECT_NEAR(Controller().stateTime(), 21.0 / 60, 1e-9);
  EXPECT_EQ(Received(), (Calls{"result@15"}));
}

TEST_F(AnimatorStateTest, AValueWithoutAStatePlaysTheDefaultState) {
  struct Case {
    int default_state;
    int value;
    const char* clip;  // "" : nothing plays
    bool restarts;     // false: the value leads to the state already playing, which goes on
  };
  // The scene starts in value 1, so "result" is playing before each change. With default 1, value
  // 7 falls back to that same state and the clip goes on. With default 5 neither the value nor the
  // default has a state, so nothing plays.
  const Case cases[] = {{0, 7, "idle", true}, {1, 7, "result", false}, {1, 0, "idle", true}, {5, 7, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("default " + std::to_string(c.default_state) + ", value " + std::to_string(c.value));
    world = MakeWorld();
    Load(std::string(kTwoStates) + R"(, "value_": 1, "default_state_": )" + std::to_string(c.default_state));
    Run(3);
    Controller().SetInteger("anim_num", c.value);
    // The value asked for is kept as it is, even when the default state plays in its place.
    EXPECT_EQ(Controller().GetInteger("anim_num"), c.value);
    EXPECT_EQ(ClipName(), c.clip);
    const float before = ChildX();
    Run(3);
    if (*c.clip == '\0') {
      EXPECT_EQ(ChildX(), before);  // nothing plays: the child stays where the last clip left it
    } else {
      // Three frames ran before the change and three after it: a restarted clip stands at 3/60 and
      // one that went on at 6/60.
      EXPECT_NEAR(Controller().stateTime(), (c.restarts ? 3.0 : 6.0) / 60, 1e-9);
    }
  }
}

TEST_F(AnimatorStateTest, AValueSetBeforeAwakeIsKept) {
  GameObject& object = world->CreateObject("Late");
  // The object is switched off before the Animator is added, so the value, the clip and the state
  // can all be set before it first becomes active.
  object.SetActive(false);
  Animator& animator = object.AddComponent<Animator>();
  animator.SetInteger("anim_num", 2);
  EXPECT_EQ(animator.GetInteger("anim_num"), 2);
  AnimClip spin;
  spin.name = "spin";
  spin.length = 1.0;
  // The empty path means the animator's own object. Halfway through the second, scale 1 to 3 gives
  // 2.
  spin.tracks.push_back({"", AnimProperty::kScale, {{0.0, {1, 1, 1}}, {1.0, {3, 3, 3}}}});
  animator.clips().push_back(spin);
  animator.states().push_back({2, "spin"});
  object.SetActive(true);
  Run(30);
  EXPECT_NEAR(object.transform().localScale().x, 2.0f, 1e-4);
}

TEST_F(AnimatorStateTest, AnUnknownParameterLogsOneLineAndChangesNothing) {
  Load(kTwoStates);
  Controller().SetInteger("speed", 1);
  EXPECT_EQ(Controller().GetInteger("anim_num"), 0);
  EXPECT_EQ(ClipName(), "idle");
  ASSERT_EQ(world->log().CountErrors(), 1);
  EXPECT_TRUE(world->log().Contains("Anim (Animator): no integer parameter 'speed' (it has 'anim_num')"));
}

}  // namespace
}  // namespace vellura::test
