// Finding the top canvas, and its scaler, above a user-interface element.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/RectTransformUtil.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using Lib::RectTransformUtil;

// The exact text of the log line, compared as a whole by NotFoundLines(): changing the wording in
// the utility means changing it here too.
constexpr const char* kNotFound = "RectTransformUtil.GetRootCanvas: Canvas not found";

// "Root" (canvas with scaler) / "Panel" / "Inner" (canvas with its own scaler) /
// "Element"; "Bare" is a canvas without a scaler; "Loose" is under no canvas.
constexpr const char* kScene = R"({"objects": [
  {"name": "Root", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "RectTransform"}],
   "children": [{"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
     {"name": "Inner", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "RectTransform"}],
      "children": [{"name": "Element", "components": [{"type": "RectTransform"}]}]}]}]},
  {"name": "Bare", "components": [{"type": "Canvas"}], "children": [
    {"name": "Element", "components": [{"type": "RectTransform"}]}]},
  {"name": "Holder", "children": [{"name": "Loose", "components": [{"type": "RectTransform"}]}]}]})";

// Each test gets a fresh world, and with it an empty log, so the error counts below start at zero.
class RectTransformUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    world_ = test::MakeWorld();
    SceneLoader::LoadText(*world_, kScene, "canvases.json", ".");
  }
  const RectTransform& Rect(const std::string& path) { return world_->Child(path).Require<RectTransform>(); }
  Ref<Canvas> CanvasOf(const std::string& path) { return world_->Child(path).GetComponent<Canvas>(); }
  Ref<CanvasScaler> ScalerOf(const std::string& path) { return world_->Child(path).GetComponent<CanvasScaler>(); }
  // Counts only error lines with exactly this text, while CountErrors() counts errors of any kind.
  // A test that uses both can tell that nothing else was reported.
  int NotFoundLines() const {
    int n = 0;
    // The comparison yields true or false, which is added as 1 or 0.
    for (const LogLine& line : world_->log().lines()) n += line.level == LogLevel::kError && line.text == kNotFound;
    return n;
  }

  std::unique_ptr<World> world_;
};

// The search does not stop at the nearest canvas: from the innermost "Element" it passes "Inner"
// and ends at "Root". It begins at the element itself, so a canvas with none above it is its own
// root.
TEST_F(RectTransformUtilTest, FindsTheTopCanvasOfANestedTree) {
  struct Case {
    const char* element;
    const char* root;
  };
  const Case cases[] = {
      {"Root/Panel/Inner/Element", "Root"},  // past the nearer canvas
      {"Root/Panel/Inner", "Root"},          // an element that is itself a canvas
      {"Root", "Root"},
      {"Bare/Element", "Bare"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(RectTransformUtil::GetRootCanvas(Rect(c.element)), CanvasOf(c.root));
  }
  EXPECT_EQ(RectTransformUtil::GetRootCanvasScaler(Rect("Root/Panel/Inner/Element")), ScalerOf("Root"));
  // The canvas is found and only the scaler is absent, which counts as a normal answer: null, with
  // no error line, as the count below confirms.
  EXPECT_EQ(RectTransformUtil::GetRootCanvasScaler(Rect("Bare/Element")), nullptr) << "a canvas without a scaler";
  EXPECT_EQ(world_->log().CountErrors(), 0);
}

// A disabled canvas is passed over as if it were not there. With "Root" off, "Inner" is the
// topmost one left for "Element", and the scaler is taken from that same canvas.
TEST_F(RectTransformUtilTest, ADisabledOuterCanvasLeavesTheInnerOneOnTop) {
  CanvasOf("Root")->SetEnabled(false);
  EXPECT_EQ(RectTransformUtil::GetRootCanvas(Rect("Root/Panel/Inner/Element")), CanvasOf("Root/Panel/Inner"));
  EXPECT_EQ(RectTransformUtil::GetRootCanvasScaler(Rect("Root/Panel/Inner/Element")), ScalerOf("Root/Panel/Inner"));
  // "Panel" lies between the two canvases. "Inner" is still enabled but is below it, and the
  // search goes only upwards.
  EXPECT_EQ(RectTransformUtil::GetRootCanvas(Rect("Root/Panel")), nullptr) << "no enabled canvas above it";
}

// Each lookup writes its own line, so the count goes from 1 to 2: the scaler lookup also looks for
// the canvas first and adds no second message of its own.
TEST_F(RectTransformUtilTest, NoCanvasAboveIsAnErrorLineAndNull) {
  EXPECT_EQ(RectTransformUtil::GetRootCanvas(Rect("Holder/Loose")), nullptr);
  EXPECT_EQ(NotFoundLines(), 1);
  EXPECT_EQ(RectTransformUtil::GetRootCanvasScaler(Rect("Holder/Loose")), nullptr);
  EXPECT_EQ(NotFoundLines(), 2) << "the scaler lookup reports the missing canvas too";
  // The total equals the count of "not found" lines, so neither lookup logged any other error.
  EXPECT_EQ(world_->log().CountErrors(), 2);
}

}  // namespace
}  // namespace vellura
