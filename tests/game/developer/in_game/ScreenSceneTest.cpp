// The real scene on the screens we ship for: the game camera keeps the stages'
// width in view, and the developer screens stay inside the safe area of a
// notched phone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/developer/DeveloperFlags.h"
#include "tests/game/developer/in_game/DevSession.h"

namespace vellura::test {
namespace {

struct Shape {
  int w, h;
  float ortho_size;  // of the main camera once the game runs
};

TEST(ScreenSceneTest, TheGameCameraKeepsTheStageWidthInView) {
  const Shape shapes[] = {
      // 9:16 and wider are framed as a 0.52 screen, a little taller than the stages' authored
      // 18, so the bottom row of controls stays clear of the helicopters on a 3:4 tablet.
      {1080, 1920, 17.6f * 0.5625f / 0.52f},
      {1080, 2340, 17.6f * 0.5625f / (1080.0f / 2340.0f)},  // 9:19.5: taller, same width
      {1536, 2048, 17.6f * 0.5625f / 0.52f},                // 3:4 tablet: wider, same height
  };
  for (const Shape& shape : shapes) {
    DevSession::Options o;
    o.screen_width = shape.w;
    o.screen_height = shape.h;
    DevSession s(o);
    ASSERT_TRUE(s.FramesUntil([&] { return s.Mode() == "IDLE"; }, 300)) << s.Errors();
    const Ref<Camera> camera = Camera::Main(s.world());
    ASSERT_TRUE(camera);
    EXPECT_NEAR(camera->orthographicSize(), shape.ortho_size, 1e-3) << shape.w << "x" << shape.h;
    EXPECT_GE(camera->orthographicSize() * camera->aspect(), 9.9f - 1e-3f) << "half the visible width";
  }
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;  // rounding of the layout
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Every shown button below `root` lies inside `safe`; returns how many there were.
int ExpectButtonsInside(World& world, const std::string& root, const Rect& safe) {
  int count = 0;
  for (const Ref<Button>& b : world.Child(root).GetComponentsInChildren<Button>()) {
    const std::optional<Rect> r = UiLayout::ScreenRect(b->gameObject());
    if (!r) continue;
    ++count;
    EXPECT_TRUE(Inside(*r, safe)) << b->gameObject().Path() << " at " << r->x << "," << r->y << " " << r->width << "x"
                                  << r->height;
  }
  return count;
}

TEST(ScreenSceneTest, DeveloperScreensStayInsideTheSafeAreaOfANotchedPhone) {
  DevSession::Options o;
  o.developer_menu = true;
  o.screen_width = 1125;
  o.screen_height = 2436;
  o.safe_area = {0, 102, 1125, 2202};  // notch above, home bar below
  DevSession s(o);
  ASSERT_TRUE(s.FramesUntil([&] { return s.Shown("App/DevTop"); }, 120)) << s.Errors();
  s.Frame();
  const std::optional<Rect> size = UiLayout::ScreenRect(s.world().Child("App/DevTop/Canvas/Size"));
  ASSERT_TRUE(size.has_value());
  EXPECT_NEAR(size->y, 102.0f, 0.5f);
  EXPECT_NEAR(size->height, 2202.0f, 0.5f);
  EXPECT_GE(ExpectButtonsInside(s.world(), "App/DevTop", o.safe_area), 8);
  // The band above the safe area: at the top edge, 132 px of 2436 in reference units.
  const GameObject& band = s.world().Child("App/DevTop/Canvas/TopBand");
  EXPECT_NEAR(band.Require<RectTransform>().sizeDelta().y, 104.04f, 0.01f);
  const std::optional<Rect> band_rect = UiLayout::ScreenRect(band);
  ASSERT_TRUE(band_rect.has_value());
  EXPECT_NEAR(band_rect->y + band_rect->height, 2436.0f, 0.5f);

  s.world().Get<DeveloperFlags>().display_ = true;
  s.Tap("App/DevTop/Canvas/Size/Grid/GameStartButton");
  s.Frame();
  ASSERT_TRUE(s.Shown("App/GameMain/DebugUI/Canvas/Size/Buttons"));
  EXPECT_GE(ExpectButtonsInside(s.world(), "App/GameMain/DebugUI", o.safe_area), 7);
}

}  // namespace
}  // namespace vellura::test
