/*
 * Checks how an Animator gets in and out of its text form: bad clip data is turned down with an
 * error that says where it is, a dump loads back to an equal dump, and an instantiated copy runs
 * on its own. The first test compares error text, the second compares field dumps, and the third
 * plays frames on the original and the copy side by side.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorFixture.h"
#include "tests/support/SceneErrors.h"

namespace vellura::test {
namespace {

class AnimatorSceneTest : public AnimatorFixture {
 protected:
  // Runs the load inside SceneErrorOf, so a test gets the failure as text to search instead of an
  // exception that ends it.
  std::string LoadError(const std::string& fields) {
    return SceneErrorOf([&] { Load(fields); });
  }
};

TEST_F(AnimatorSceneTest, BadClipsFailTheLoadNamingTheirPlace) {
  struct Case {
    const char* clips;
    // Each fragment is searched for on its own, so the wording between them may change without
    // breaking the case.
    std::vector<const char*> mentions;
  };
  const Case cases[] = {
      {R"([{"name": "a", "tracks": [{"path": "Child", "property": "colour", "keys": [[0, 1]]}]}])",
       {"anim.json", "Animator.clips_[0].tracks[0].property", "unknown property 'colour'"}},
      {R"([{"name": "a", "tracks": [{"property": "position", "keys": [[1, [0, 0, 0]], [0.5, [1, 0, 0]]]}]}])",
       {"tracks[0].keys[1]", "keys must be in time order"}},
      {R"([{"name": "a", "tracks": [{"property": "active", "keys": [[0, 1]]}]}])",
       {"tracks[0].keys[0]", "true or false"}},
      {R"([{"name": "a", "tracks": [{"property": "scale", "keys": [[0, 2]]}]}])",
       {"tracks[0].keys[0]", "expected a list of 3 numbers"}},
      {R"([{"name": "a", "tracks": [{"property": "alpha", "keys": []}]}])", {"tracks[0].keys", "list of keys"}},
      {R"([{"name": "a", "tracks": [{"property": "alpha", "keys": [[-1, 0]]}]}])", {"keys[0]", "may not be negative"}},
      {R"([{"name": "a", "tracks": [{"property": "alpha", "key": [[0, 0]]}]}])", {"tracks[0]", "unknown key 'key'"}},
      {R"([{"name": "a", "length": 1, "events": [{"time": 2, "operation": "Mark"}]}])",
       {"clips_[0]", "event 'Mark'", "past the clip's length"}},
      {R"([{"name": "a", "loop": true}])", {"clips_[0]", "looping clip needs a length"}},
      {R"([{"name": "a", "events": [{"time": 0, "operation": "Mark", "argument": 1.5}]}])",
       {"events[0].argument", "integer or a string"}},
      {R"([{"name": "a", "events": [{"time": 0}]}])", {"events[0]", "missing 'operation'"}},
      {R"([{"length": 1}])", {"clips_[0]", "missing 'name'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clips);
    // A new world per case keeps objects of an earlier load out of the next one.
    world = MakeWorld();
    const std::string error = LoadError(std::string(R"("clips_": )") + c.clips);
    ASSERT_FALSE(error.empty());
    for (const char* m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
  }
}

// The clip is written with no length and with its later event first, so the dump has to show what
// loading worked out: length 0.5 and "Mark" at 0.25 ahead of "Pick" at 0.5.
TEST_F(AnimatorSceneTest, ADumpReadsBackAsTheSameAnimator) {
  Load(R"("value_": 3, "default_state_": 1,
    "states_": [{"value": 1, "clip": "a"}, {"value": 3, "clip": ""}],
    "clips_": [{"name": "a", "loop": true, "tracks": [
        {"path": "Child", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 90, 0]]]},
        {"path": "Glow", "property": "alpha", "keys": [[0, 0.25]]},
        {"path": "Child/Sub", "property": "active", "keys": [[0, false], [0.25, true]]}],
      "events": [{"time": 0.5, "operation": "Pick", "argument": 2},
                 {"time": 0.25, "operation": "Mark", "component": "AnimReceiver", "argument": "x"}]}])");
  const Animator& first = Controller();
  const Json dump = first.type().write_fields(first);
  EXPECT_DOUBLE_EQ(dump["clips_"][0]["length"].get<double>(), 0.5);  // from the last key or event
  EXPECT_EQ(dump["clips_"][0]["events"][0]["operation"], "Mark");    // kept in time order

  // Load wants the fields without braces, so the outer pair of the dumped object is cut off.
  std::string fields = dump.dump();
  fields = fields.substr(1, fields.size() - 2);
  world = MakeWorld();
  Load(fields);
  EXPECT_EQ(Controller().type().write_fields(Controller()), dump);
}

TEST_F(AnimatorSceneTest, ACopyKeepsTheValueAndAnimatesItsOwnChildren) {
  Load(R"("states_": [{"value": 1, "clip": "rise"}],
    "clips_": [{"name": "rise", "length": 1,
      "tracks": [{"path": "Child", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 60, 0]]]}],
      "events": [{"time": 0.1, "operation": "Mark", "argument": "copy"}]}])");
  // Only value 1 has a state here, so the clip starts with this call and not at the load.
  Controller().SetInteger("anim_num", 1);
  Run(30);
  GameObject& copy = world->Instantiate(Anim());
  EXPECT_EQ(copy.Require<Animator>().GetInteger("anim_num"), 1);
  // The copy starts the clip afresh and does not take over the original's 30 frames. Six frames
  // later it is at 0.1 s, y 6, while the original is at 36 frames, 0.6 s, y 36.
  Run(6);
  EXPECT_NEAR(copy.Child("Child").transform().localPosition().y, 6.0f, 1e-3);
  EXPECT_NEAR(ChildPosition().y, 36.0f, 1e-3);
  // The copy's event goes to the copy's own receiver.
  EXPECT_EQ(copy.Require<AnimReceiver>().calls, std::vector<std::string>{"copy@36"});
  // The original noted its event at frame 6, before the copy was made, and the copy's event adds
  // nothing to this list.
  EXPECT_EQ(Received(), std::vector<std::string>{"copy@6"});
}

}  // namespace
}  // namespace vellura::test
