// The bands beside the safe area: sizes per side, reference units, and when the
// safe-area components look at the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/SceneLoader.h"
#include "game/screen_fit/SafeSpace.h"
#include "game/screen_fit/SimpleSafeArea.h"
#include "tests/game/screen_fit/ScreenFitFixture.h"

namespace vellura {
namespace {

using Lib::SafeSpace;
using Band = SafeSpace::SafeAreaType;
// Adds nothing to the fixture; it gives these tests a suite name of their own, since gtest takes
// the suite from the fixture class.
class SafeSpaceTest : public test::ScreenFitTest {};

// Both components remember the last screen size they handled and do their work only when it
// differs. A safe area that changes alone is therefore ignored until a new size arrives.
TEST_F(SafeSpaceTest, SafeAreaComponentsWorkOnlyWhenTheScreenSizeChanges) {
  SetScreen(1080, 1920);
  GameObject& safe = CanvasChild("Safe");
  SimpleSafeArea& fit = safe.AddComponent<SimpleSafeArea>();
  // CanvasChild has just made the object called Canvas, so it must run first; the band then shares
  // that canvas and its scaler.
  GameObject& band = world_->CreateObject("Band", &world_->Child("Canvas"));
  band.AddComponent<RectTransform>();
  SafeSpace& space = band.AddComponent<SafeSpace>();
  Frame();
  EXPECT_EQ(fit.pre_w, 1080);
  EXPECT_EQ(space.pre_h, 1920);
  world_->screen().safeArea = {0, 100, 1080, 1700};
  Frame();
  const RectTransform& rect = safe.Require<RectTransform>();
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.0f) << "same screen size: the new safe area is not seen";
  EXPECT_FLOAT_EQ(band.Require<RectTransform>().sizeDelta().y, 0.0f);
  SetScreen(1080, 2340, {0, 100, 1080, 2100});
  Frame();
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 100.0f / 2340.0f) << "the first frame with the new size";
  // Nothing sets safeAreaType, so the default is under test: 2340 - 100 - 2100 leaves 140 pixels
  // above the safe area, and 140 / 2340 of the 1920 reference height is about 114.9 units.
  EXPECT_NEAR(band.Require<RectTransform>().sizeDelta().y, 140.0f / 2340.0f * 1920.0f, 1e-3);
  EXPECT_FALSE(fit.CheckUpdateScreenSize());
}

TEST_F(SafeSpaceTest, BandSizesBesideTheSafeArea) {
  // The rectangle is x, y, width, height with y counted from the bottom: 2436 - 102 - 2202 leaves
  // 132 on top, 1125 - 30 - 1065 leaves 30 on the right. A band takes its other dimension from the
  // safe area, and a value outside the enum gives an empty size.
  SetScreen(1125, 2436, {30, 102, 1065, 2202});
  struct Case {
    Band band;
    Vector2 pixels;
  };
  const Case cases[] = {
      {Band::Top, {1065, 132}},  {Band::Bottom, {1065, 102}},    {Band::Left, {30, 2202}},
      {Band::Right, {30, 2202}}, {static_cast<Band>(7), {0, 0}},
  };
  for (const Case& c : cases) {
    const Vector2 size = SafeSpace::GetSize(*world_, c.band);
    EXPECT_FLOAT_EQ(size.x, c.pixels.x) << static_cast<int>(c.band);
    EXPECT_FLOAT_EQ(size.y, c.pixels.y) << static_cast<int>(c.band);
    const Vector2 scale = SafeSpace::GetSizeScale(*world_, c.band);
    EXPECT_FLOAT_EQ(scale.x, c.pixels.x / 1125.0f);
    EXPECT_FLOAT_EQ(scale.y, c.pixels.y / 2436.0f);
    const Vector2 unscaled = SafeSpace::GetSizeScaledByCanvasScale(*world_, nullptr, c.band);
    EXPECT_NEAR(unscaled.x, c.pixels.x, 1e-3) << "no scaler: back in pixels";
    EXPECT_NEAR(unscaled.y, c.pixels.y, 1e-3);
  }
  // SetScreen with two arguments only calls SetSize, so these zeros also need SetSize to put the
  // safe area back to the full screen; the old rectangle would still give 30 on the left.
  SetScreen(1080, 1920);  // no notch: every band is empty in its own direction
  EXPECT_FLOAT_EQ(SafeSpace::GetSize(*world_, Band::Top).y, 0.0f);
  EXPECT_FLOAT_EQ(SafeSpace::GetSize(*world_, Band::Bottom).y, 0.0f);
  EXPECT_FLOAT_EQ(SafeSpace::GetSize(*world_, Band::Left).x, 0.0f);
  EXPECT_FLOAT_EQ(SafeSpace::GetSize(*world_, Band::Right).x, 0.0f);
}

TEST_F(SafeSpaceTest, TopBandInReferenceUnitsOnANotchedPhone) {
  SetScreen(1125, 2436, {0, 102, 1125, 2436 - 132 - 102});
  GameObject& band = CanvasChild("TopBand");
  band.AddComponent<SafeSpace>().safeAreaType = Band::Top;
  Frame();
  const Vector2 size = band.Require<RectTransform>().sizeDelta();
  // 132 / 2436 x 1920 = 104.04.
  EXPECT_NEAR(size.y, 104.04f, 0.01f);
  EXPECT_NEAR(size.x, 1080.0f, 1e-3) << "the safe width, as a share of the reference width";
}

TEST_F(SafeSpaceTest, BandWithoutScalerOrRectangleStaysAsAuthored) {
  // 132 pixels lie above this safe area, so a resized band would show it; without a scaler the
  // zero set by CanvasChild stays.
  SetScreen(1125, 2436, {0, 102, 1125, 2202});
  GameObject& band = CanvasChild("Band", /*with_scaler=*/false);
  band.AddComponent<SafeSpace>();
  world_->CreateObject("Loose").AddComponent<SafeSpace>();  // not a UI rectangle at all
  Frame();
  EXPECT_FLOAT_EQ(band.Require<RectTransform>().sizeDelta().y, 0.0f);
  EXPECT_EQ(world_->log().CountErrors(), 0);
}

TEST_F(SafeSpaceTest, BandWithoutAnyCanvasIsReportedByTheCanvasLookup) {
  SetScreen(1125, 2436, {0, 102, 1125, 2202});
  GameObject& band = world_->CreateObject("Band");
  band.AddComponent<RectTransform>();
  band.AddComponent<SafeSpace>();
  Frame();
  EXPECT_TRUE(world_->log().Contains("RectTransformUtil.GetRootCanvas: Canvas not found"));
  // 100 is the height a new RectTransform starts with, as nothing here sets one.
  EXPECT_FLOAT_EQ(band.Require<RectTransform>().sizeDelta().y, 100.0f) << "left as it was";
  Frame();
  EXPECT_EQ(world_->log().CountErrors(), 1) << "looked up only when the screen size changed";
}

TEST_F(SafeSpaceTest, BandsAreNamedInSceneFiles) {
  SceneLoader::LoadText(*world_, R"({"objects": [{"name": "B", "components": [
      {"type": "RectTransform"}, {"type": "SafeSpace", "safeAreaType": "Left"}]},
      {"name": "C", "components": [{"type": "SafeSpace", "safeAreaType": 3}]}]})",
                        "bands.json", ".");
  EXPECT_EQ(world_->Child("B").Require<SafeSpace>().safeAreaType, Band::Left);
  EXPECT_EQ(world_->Child("C").Require<SafeSpace>().safeAreaType, Band::Right);
  for (const char* bad : {R"("Middle")", "4", "-1"}) {
    // A fresh world for each text keeps objects from a rejected load out of the next attempt.
    auto other = test::MakeWorld();
    const std::string text =
        std::string(R"({"objects": [{"name": "B", "components": [{"type": "SafeSpace", "safeAreaType": )") + bad +
        "}]}]}";
    EXPECT_THROW(SceneLoader::LoadText(*other, text, "bad.json", "."), SceneError) << bad;
  }
}

}  // namespace
}  // namespace vellura
