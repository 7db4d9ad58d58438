/*
 * Plays clips frame by frame and checks what their tracks write: looping against holding, blending
 * between keys, and carrying on when one part of a clip cannot be bound. The numbers rest on 1/60
 * s frames, so 15 frames are a quarter of a one-second clip. Positions, angles, scale and alpha
 * blend between keys, while the active flag steps.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorFixture.h"

namespace vellura::test {
namespace {

class AnimatorTrackTest : public AnimatorFixture {};

TEST_F(AnimatorTrackTest, ALoopingClipStartsOverAHoldingClipKeepsItsLastFrame) {
  struct Case {
    bool loop;
    float x_at_1_5;  // Child x after 1.5 s
    size_t events_by_2_5;
  };
  // The event at 0.5 s comes round at 0.5, 1.5 and 2.5 s in the loop, the last of them exactly on
  // frame 150. The held clip passes it once.
  const Case cases[] = {{true, 0.5f, 3}, {false, 1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop ? "loop" : "hold");
    world = MakeWorld();
    Load(std::string(R"("states_": [{"value": 0, "clip": "go"}],
      "clips_": [{"name": "go", "length": 1, "loop": )") +
         (c.loop ? "true" : "false") + R"(,
        "tracks": [{"path": "Child", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}],
        "events": [{"time": 0.5, "operation": "Mark", "argument": "e"}]}])");
    Run(90);
    EXPECT_NEAR(ChildPosition().x, c.x_at_1_5, 1e-4);
    Run(60);
    EXPECT_EQ(Received().size(), c.events_by_2_5);
  }
}

TEST_F(AnimatorTrackTest, TracksDriveTheirPropertiesBetweenKeys) {
  Load(R"("states_": [{"value": 0, "clip": "go"}],
    "clips_": [{"name": "go", "length": 1, "tracks": [
      {"path": "Child/Sub", "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [2, 4, 0]], [1, [2, 4, 8]]]},
      {"path": "Child", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]},
      {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [5, 1, 1]]]},
      {"path": "Glow", "property": "alpha", "keys": [[0, 1], [1, 0]]},
      {"path": "Child/Sub", "property": "active", "keys": [[0, true], [0.5, false], [0.75, true]]}]}])");
  GameObject& sub = world->Child("Anim/Child/Sub");
  // A quarter of the clip is half of the first position segment, so x is 1 and y is 2. Scale x is
  // 1 + 4 * 0.25 = 2 and alpha is 0.75.
  Run(15);  // 0.25 s
  EXPECT_NEAR(sub.transform().localPosition().x, 1.0f, 1e-4);
  EXPECT_NEAR(sub.transform().localPosition().y, 2.0f, 1e-4);
  // Angles blend one by one: a quarter of a full turn is 90 degrees, not 0.
  const Vector3 facing = world->Child("Anim/Child").transform().localRotation() * vec::kForward;
  EXPECT_NEAR(facing.x, 1.0f, 1e-4);
  EXPECT_NEAR(Anim().transform().localScale().x, 2.0f, 1e-4);
  EXPECT_NEAR(world->Child("Anim/Glow").Require<AlphaProbe>().alpha_, 0.75f, 1e-4);
  EXPECT_TRUE(sub.activeSelf());
  Run(14);  // 0.483 s: the flag steps, it does not blend
  EXPECT_TRUE(sub.activeSelf());
  // Frame 30 lands exactly on the key at 0.5 s, and a key already counts at its own time.
  Run(1);
  EXPECT_FALSE(sub.activeSelf());
  // At 0.75 s the flag's last key turns the object on again, and z is halfway from 0 to 8.
  Run(15);
  EXPECT_TRUE(sub.activeSelf());
  EXPECT_NEAR(sub.transform().localPosition().z, 4.0f, 1e-4);
}

// Each case adds one thing that cannot be bound to a clip that is otherwise good, and the good
// position track must still move the child.
TEST_F(AnimatorTrackTest, WhatCannotBeBoundLogsOneLineAndTheRestPlays) {
  struct Case {
    const char* what;
    const char* extra_track;  // "" for none
    const char* extra_event;
    const char* second_state_clip;
    const char* mention;
  };
  const Case cases[] = {
      {"missing child", R"({"path": "Child/Ghost", "property": "scale", "keys": [[0, [2, 2, 2]]]})", "", "",
       "Anim (Animator): clip 'go': no object 'Child/Ghost' below it for its scale track"},
      {"alpha without a target", R"({"path": "Dull", "property": "alpha", "keys": [[0, 0.5]]})", "", "",
       "Anim (Animator): clip 'go': 'Anim/Dull' has nothing that takes an alpha"},
      {"event nobody takes", "", R"({"time": 0.1, "operation": "Vanish"})", "",
       "Anim (Animator): clip 'go': no component on 'Anim' has an operation 'Vanish' for its event"},
      {"event for a missing type", "", R"({"time": 0.1, "operation": "Mark", "component": "Fade"})", "",
       "Anim (Animator): clip 'go': no Fade on 'Anim' has an operation 'Mark' for its event"},
      {"state without its clip", "", "", "gone", "Anim (Animator): state 1 names no clip 'gone'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world = MakeWorld();
    // The comma goes in only with an extra track, as a trailing one would spoil the JSON list. An
    // empty clip name in the second state is no error, which lets the other cases leave it blank.
    const std::string track = *c.extra_track != '\0' ? std::string(", ") + c.extra_track : "";
    Load(std::string(R"("states_": [{"value": 0, "clip": "go"}, {"value": 1, "clip": ")") + c.second_state_clip +
         R"("}], "clips_": [{"name": "go", "length": 1, "loop": true,
           "tracks": [{"path": "Child", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]})" +
         track + R"(], "events": [)" + c.extra_event + "]}]");
    Run(120);  // two passes of the loop
    // One line after two passes shows that the problem is reported once, not on each loop or
    // frame.
    EXPECT_EQ(world->log().CountErrors(), 1);
    EXPECT_TRUE(world->log().Contains(c.mention)) << world->log().lines().front().text;
    EXPECT_NEAR(ChildPosition().x, 0.0f, 1e-4);  // the good track ran: back at the loop's start
    // Half a second into the third pass x is 0.5, which a child that never moved would not show.
    Run(30);
    EXPECT_NEAR(ChildPosition().x, 0.5f, 1e-4);
  }
}

}  // namespace
}  // namespace vellura::test
