/*
 * Checks how the scale of a canvas follows from the screen size, the reference resolution and the
 * match value. At match 0 the width ratio alone counts, at 1 the height ratio, and in between the
 * two are blended by powers. Tests read the result from Canvas::scaleFactor(), so a change made on
 * the scaler has to reach the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UiTestScene.h"

namespace vellura::test {
namespace {

struct ScaleCase {
  int width, height;
  float match;
  float scale;
};

// Scale = width ratio^(1 - match) * height ratio^match against 1080 x 1920.
TEST(CanvasScalerTest, BlendsTheWidthAndHeightRatiosInLogSpace) {
  // A screen of 1080 x 2340 gives ratios of 1 and 1.21875, so at match 0.5 the scale is about
  // 1.104.
  const float w19 = 1.0f, h19 = 2340.0f / 1920.0f;               // 9:19.5
  const float w34 = 1536.0f / 1080.0f, h34 = 2048.0f / 1920.0f;  // 3:4
  const ScaleCase cases[] = {
      {1080, 1920, 0.0f, 1.0f},
      {1080, 1920, 0.5f, 1.0f},
      {1080, 1920, 1.0f, 1.0f},
      {1080, 2340, 0.0f, w19},
      {1080, 2340, 0.5f, std::sqrt(w19 * h19)},
      {1080, 2340, 1.0f, h19},
      {1536, 2048, 0.0f, w34},
      {1536, 2048, 0.5f, std::sqrt(w34 * h34)},
      {1536, 2048, 1.0f, h34},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " match " << c.match);
    auto world = MakeUiWorld(c.width, c.height);
    Canvas& canvas = AddScaledCanvas(*world, "Canvas", c.match).Require<Canvas>();
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    // The canvas is the screen in reference units: the matched side keeps its reference length.
    const Rect r = canvas.rect();
    // Canvas units times the scale give pixels again. At 1536 x 2048 and match 0 the scale is
    // about 1.422, and 1536 pixels make 1080 units.
    EXPECT_NEAR(r.width * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(r.height * c.scale, static_cast<float>(c.height), 1e-2f);
    if (c.match == 0.0f) {
      EXPECT_NEAR(r.width, 1080.0f, 1e-2f);
    }
    if (c.match == 1.0f) {
      EXPECT_NEAR(r.height, 1920.0f, 1e-2f);
    }
  }
}

TEST(CanvasScalerTest, TheReferenceResolutionAndMatchComeFromTheScaler) {
  auto world = MakeUiWorld(1080, 2340);
  GameObject& object = AddScaledCanvas(*world, "Canvas", 1.0f);
  object.Require<CanvasScaler>().SetReferenceResolution({720, 1280});
  // At match 1 the reference width of 720 plays no part: 2340 / 1280 is about 1.828.
  EXPECT_NEAR(object.Require<Canvas>().scaleFactor(), 2340.0f / 1280.0f, 1e-5f);
  object.Require<CanvasScaler>().SetEnabled(false);
  EXPECT_FLOAT_EQ(object.Require<Canvas>().scaleFactor(), 1.0f) << "a disabled scaler leaves pixels as units";
}

TEST(CanvasScalerTest, OutOfRangeValuesAreLoggedAndTheNearestValidOneIsUsed) {
  auto world = MakeUiWorld(1080, 2340);
  GameObject& object = world->CreateObject("Canvas");
  // Kept inactive until both bad values are set, so that activation meets them together and logs
  // one error for each.
  object.SetActive(false);
  object.AddComponent<Canvas>();
  CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
  scaler.SetMatchWidthOrHeight(1.5f);
  scaler.SetReferenceResolution({0, 1920});
  object.SetActive(true);
  EXPECT_EQ(world->log().CountErrors(), 2);
  // A match of 1.5 is used as 1, so the height ratio alone counts, about 1.219, and the bad
  // reference width does not show in the scale.
  EXPECT_NEAR(object.Require<Canvas>().scaleFactor(), 2340.0f / 1920.0f, 1e-5f);
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), 1.5f) << "the authored value stays";
}

}  // namespace
}  // namespace vellura::test
