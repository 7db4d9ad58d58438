// The fade overlay: set up by its first activation, played by later ones, ended
// by its animation's closing event.
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/UiComponents.h"
#include "game/flow/AnimCallbackEvent.h"
#include "game/flow/Fade.h"
#include "game/flow/RegisterFlow.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// Animator state 3 plays a one-second clip that takes the panel's alpha from 0 to 1 at 0.5 s and
// back to 0. Its EndAnim event at 1.0 s is what closes the fade.
constexpr const char* kOverlay = R"({"objects": [
  {"name": "Fade", "components": [
    {"type": "Fade"},
    {"type": "Animator", "states_": [{"value": 0, "clip": ""}, {"value": 3, "clip": "out_in"}],
     "clips_": [{"name": "out_in", "tracks": [{"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.5, 1], [1, 0]]}],
                 "events": [{"time": 1.0, "operation": "EndAnim"}]}]}],
   "children": [{"name": "Panel", "components": [{"type": "Image", "color_": [0, 0, 0, 0]}]}]}]})";

class FadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The component types are registered before the load, because the scene text refers to them by
    // name.
    RegisterAnimComponents();
    RegisterUiComponents();
    RegisterFlowComponents();
    world_ = test::MakeWorld();
    SceneLoader::LoadText(*world_, kOverlay, "fade.json", ".");
    fade_ = &world_->Child("Fade").Require<Fade>();
  }
  int AnimNum() { return fade_->gameObject().Require<Animator>().GetInteger("anim_num"); }

  std::unique_ptr<World> world_;
  Ref<Fade> fade_;
};

// Loading the scene is the first activation. It leaves the object hidden, no animation chosen and
// the end flag unset, which is the state the other fade tests start from.
TEST_F(FadeTest, FirstActivationOnlySetsUpAndHides) {
  EXPECT_FALSE(fade_->gameObject().activeSelf());
  EXPECT_EQ(AnimNum(), 0);
  EXPECT_FALSE(fade_->IsEnd());
}

TEST_F(FadeTest, ActivationPlaysTheModeAndTheClosingEventEndsIt) {
  // Raising the end flag first makes the later check meaningful: IsEnd can only read false there
  // if the activation cleared it.
  fade_->ChangeEnd(true);
  // The mode has to be set before SetActive, since the activation itself reads it and picks the
  // animation number.
  fade_->mode_ = Fade::FADE_TYPE::FADE_OUTIN;
  fade_->gameObject().SetActive(true);
  EXPECT_EQ(AnimNum(), 3);
  EXPECT_FALSE(fade_->IsEnd());
  test::RunFrames(*world_, 30);
  EXPECT_TRUE(fade_->gameObject().activeSelf()) << "still fading at 0.5 s";
  // 30 + 31 frames are 61, just past the clip's 1.0 s at 60 frames a second, so the closing event
  // has fired. It hides the object, resets the mode and animation number and raises the end flag.
  test::RunFrames(*world_, 31);
  EXPECT_FALSE(fade_->gameObject().activeSelf());
  EXPECT_EQ(fade_->mode_, Fade::FADE_TYPE::NONE);
  EXPECT_EQ(AnimNum(), 0);
  EXPECT_TRUE(fade_->IsEnd());
  EXPECT_EQ(world_->log().CountErrors(), 0);
}

// Without a mode the activation leaves the end flag as it was and plays no clip, so no closing
// event comes to hide the object. The 90 frames outlast the one-second clip.
TEST_F(FadeTest, ActivationWithoutAModeStartsNothing) {
  fade_->ChangeEnd(true);
  fade_->gameObject().SetActive(true);
  EXPECT_EQ(AnimNum(), 0);
  EXPECT_TRUE(fade_->IsEnd());
  test::RunFrames(*world_, 90);
  EXPECT_TRUE(fade_->gameObject().activeSelf()) << "nothing ends a fade that never began";
}

TEST(AnimCallbackEvent, CloseSelfHidesOnlyItsOwnObject) {
  RegisterFlowComponents();
  auto world = test::MakeWorld();
  SceneLoader::LoadText(*world, R"({"objects": [{"name": "Parent", "children": [
      {"name": "Popup", "components": [{"type": "AnimCallbackEvent"}], "children": [{"name": "Inner"}]},
      {"name": "Sibling"}]}]})",
                        "popup.json", ".");
  GameObject& popup = world->Child("Parent/Popup");
  AnimCallbackEvent& events = popup.Require<AnimCallbackEvent>();
  // Starts at a value the test never sends, so a callback that was not called shows up.
  int got = -1;
  events.SetCallback([&](int n) { got = n; });
  events.CallEvent(7);
  EXPECT_EQ(got, 7);
  events.CallCommand("anything");  // the shared command callback does nothing unless replaced
  events.CloseSelf();
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_TRUE(world->Child("Parent").activeSelf());
  EXPECT_TRUE(world->Child("Parent/Sibling").activeSelf());
  // Inner is no longer visible under its hidden parent, yet its own flag stays true, because
  // activeSelf ignores the ancestors.
  EXPECT_TRUE(world->Child("Parent/Popup/Inner").activeSelf());
}

}  // namespace
}  // namespace vellura
