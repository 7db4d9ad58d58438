// Screen adaptation: camera lenses for the screen shapes we ship on, safe-area
// rectangles, billboards.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/UiLayout.h"
#include "game/screen_fit/Billboard.h"
#include "game/screen_fit/OrthographicResize.h"
#include "game/screen_fit/PerspectiveResize.h"
#include "game/screen_fit/SimpleSafeArea.h"
#include "tests/game/screen_fit/ScreenFitFixture.h"

namespace vellura {
namespace {

using test::ScreenFitTest;

struct OrthoCase {
  int w, h;
  float size;
  float expected_size, expected_aspect;
};

// The rows follow size x 0.5625 / aspect, with aspect capped at 0.55: 1080 / 2340 = 0.4615 gives 5
// x 0.5625 / 0.4615 = 6.09375, while the tablet's 0.75 is cut to 0.55. Below the cap, the visible
// width stays that of a 9:16 screen.
TEST_F(ScreenFitTest, OrthographicSizeKeepsTheWidthOnNarrowScreens) {
  const OrthoCase cases[] = {
      {1080, 1920, 5, 5.1136f, 0.55f},               // 9:16: every screen from 0.55 on gets size x 0.5625 / 0.55
      {1080, 2340, 5, 6.09375f, 1080.0f / 2340.0f},  // 9:19.5
      {1536, 2048, 5, 5.1136f, 0.55f},               // 3:4 tablet
      {1080, 2160, 10, 11.25f, 0.5f},
  };
  for (const OrthoCase& c : cases) {
    // Run again by hand to replace world_, so each row gets a world without the previous row's
    // camera. It has to come before SetScreen, which writes to the current world.
    SetUp();
    SetScreen(c.w, c.h);
    GameObject& o = world_->CreateObject("Camera");
    Camera& camera = o.AddComponent<Camera>();
    camera.SetOrthographic(true);
    OrthographicResize& resize = o.AddComponent<OrthographicResize>();
    resize.size = c.size;
    Frame();
    EXPECT_NEAR(camera.orthographicSize(), c.expected_size, 1e-4) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(resize.aspect, c.expected_aspect) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenFitTest, OrthographicSizeFollowsTheScreenAndIgnoresTinyDifferences) {
  SetScreen(1080, 1920);
  GameObject& o = world_->CreateObject("Camera");
  Camera& camera = o.AddComponent<Camera>();
  o.AddComponent<OrthographicResize>();
  Frame();
  SetScreen(1080, 2340);
  Frame();
  EXPECT_NEAR(camera.orthographicSize(), 6.09375f, 1e-5) << "late update after a resize";
  // The screen stays the same from here on: the component still compares the camera with its own
  // result in a later frame, and writes only when they differ by more than 0.0001.
  camera.SetOrthographicSize(6.09375f + 0.00005f);
  Frame();
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 6.09375f + 0.00005f) << "within 0.0001: left alone";
  camera.SetOrthographicSize(6.09375f + 0.0002f);
  Frame();
  // The 1e-5 tolerance is smaller than the 0.0002 nudge, so this passes only if the value was
  // written back.
  EXPECT_NEAR(camera.orthographicSize(), 6.09375f, 1e-5);
}

TEST_F(ScreenFitTest, ResizeTakesTheAssignedCameraOrTheOneOnItsObject) {
  SetScreen(1080, 2340);
  GameObject& rig = world_->CreateObject("Rig");
  Camera& far_camera = world_->CreateObject("Far").AddComponent<Camera>();
  rig.AddComponent<OrthographicResize>().target_camera = &far_camera;
  PerspectiveResize& lens = rig.AddComponent<PerspectiveResize>();
  // Rig has no camera of its own in this frame: the orthographic resize works on the assigned one,
  // and the perspective resize has to look again on a later frame.
  Frame();
  EXPECT_NEAR(far_camera.orthographicSize(), 6.09375f, 1e-5);
  EXPECT_FALSE(lens.target_camera) << "no camera anywhere: nothing happens";
  EXPECT_EQ(world_->log().CountErrors(), 0);
  Camera& own = rig.AddComponent<Camera>();
  Frame();
  EXPECT_EQ(lens.target_camera, Ref<Camera>(&own)) << "found once it is there";
  EXPECT_NEAR(own.fieldOfView(), 75.09f, 0.01f);
  EXPECT_FLOAT_EQ(own.orthographicSize(), 5.0f) << "the orthographic resize keeps its assigned camera";
}

struct FovCase {
  int w, h;
  float expected;
  float tolerance;
};

// The expected angles fit 2 x asin(0.5625 x sin(30 degrees) / aspect): for 1080 x 2340 that is
// asin(0.28125 / 0.4615) = 37.54 degrees, doubled 75.09. Above an aspect of 0.7 the formula is
// left aside for 60.
TEST_F(ScreenFitTest, FieldOfViewWidensOnNarrowScreensOnly) {
  const FovCase cases[] = {
      {1080, 1920, 60.0f, 1e-4f},    // 9:16: the authored lens
      {1080, 2340, 75.09f, 0.01f},   // 9:19.5
      {1536, 2048, 60.0f, 0.0f},     // 3:4 (wider than 0.7): exactly the authored lens
      {1080, 1620, 49.906f, 0.01f},  // 2:3 lies between 0.5625 and 0.7: a little narrower
  };
  for (const FovCase& c : cases) {
    SetUp();
    SetScreen(c.w, c.h);
    GameObject& o = world_->CreateObject("Camera");
    Camera& camera = o.AddComponent<Camera>();
    // A start value far from the expected ones shows that the component wrote the result, even
    // where that is the plain 60 degrees.
    camera.SetFieldOfView(10.0f);
    PerspectiveResize& resize = o.AddComponent<PerspectiveResize>();
    Frame();
    EXPECT_NEAR(camera.fieldOfView(), c.expected, c.tolerance) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(resize.aspect, static_cast<float>(c.w) / static_cast<float>(c.h));
  }
}

TEST_F(ScreenFitTest, FieldOfViewStaysALensOnScreensTooNarrowForTheFormula) {
  SetScreen(300, 1920);  // 0.156: below 0.5625 x sin(30 degrees)
  PerspectiveResize& resize = world_->CreateObject("Camera").AddComponent<PerspectiveResize>();
  // Called without a frame or a camera, so the screen alone decides. 0.28125 / 0.15625 = 1.8 has
  // no arcsine, and kMaxFov takes the place of a NaN.
  const float fov = resize.CalcFov();
  EXPECT_TRUE(std::isfinite(fov));
  EXPECT_FLOAT_EQ(fov, PerspectiveResize::kMaxFov);
}

TEST_F(ScreenFitTest, SafeAreaAnchorsCoverExactlyTheSafeArea) {
  struct Case {
    int w, h;
    Rect safe;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},    // no notch
      {1125, 2436, {0, 102, 1125, 2202}},  // notch on top, home bar below
      {1536, 2048, {0, 40, 1536, 1968}},   // tablet with a status bar
  };
  for (const Case& c : cases) {
    SetUp();
    SetScreen(c.w, c.h, c.safe);
    GameObject& safe = CanvasChild("Safe");
    safe.AddComponent<SimpleSafeArea>();
    Frame();
    const RectTransform& rect = safe.Require<RectTransform>();
    // Anchors are shares of the screen: on the notched phone 102 / 2436 = 0.0419 below and 2304 /
    // 2436 = 0.9458 above.
    EXPECT_FLOAT_EQ(rect.anchorMin().x, c.safe.x / c.w);
    EXPECT_FLOAT_EQ(rect.anchorMin().y, c.safe.y / c.h);
    EXPECT_FLOAT_EQ(rect.anchorMax().x, (c.safe.x + c.safe.width) / c.w);
    EXPECT_FLOAT_EQ(rect.anchorMax().y, (c.safe.y + c.safe.height) / c.h);
    // Laying the anchors out again must lead back to the safe area in pixels, which also depends
    // on the zero sizeDelta that CanvasChild sets.
    const std::optional<Rect> on_screen = UiLayout::ScreenRect(safe);
    ASSERT_TRUE(on_screen.has_value());
    EXPECT_NEAR(on_screen->y, c.safe.y, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(on_screen->height, c.safe.height, 0.01f) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenFitTest, BillboardFacesTheMainCameraWithoutMoving) {
  GameObject& board = world_->CreateObject("Board");
  board.transform().SetLocalPosition({1, 2, 3});
  board.AddComponent<Billboard>();
  Frame();
  EXPECT_NEAR(board.transform().eulerAngles().y, 0.0f, 1e-4) << "no main camera: nothing happens";
  GameObject& eye = world_->CreateObject("Eye");
  eye.transform().SetEulerAngles({60, 30, 0});
  eye.AddComponent<Camera>().SetMain(true);
  GameObject& parent = world_->CreateObject("Turned");
  parent.transform().SetEulerAngles({0, 90, 0});
  // The turned parent shows that the board takes the camera's rotation in world space; the
  // position checks below also need SetParent to keep the world position.
  board.SetParent(&parent);
  Frame();
  const Vector3 angles = board.transform().eulerAngles();
  EXPECT_NEAR(angles.x, 60.0f, 1e-3);
  EXPECT_NEAR(angles.y, 30.0f, 1e-3);
  EXPECT_NEAR(board.transform().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(board.transform().position().z, 3.0f, 1e-4);
}

}  // namespace
}  // namespace vellura
