/*
 * Checks how a world picks its main camera and how a Camera component turns its transform and the
 * world's screen into a view. The fixture registers the render components before it makes the
 * world, and AddCamera puts each camera on an object of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderComponents();
    world = MakeWorld();
  }
  Camera& AddCamera(const std::string& name, bool main, GameObject* parent = nullptr) {
    Camera& c = world->CreateObject(name, parent).AddComponent<Camera>();
    c.SetMain(main);
    return c;
  }
  std::unique_ptr<World> world;
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  EXPECT_FALSE(Camera::Main(*world));
  Camera& view = AddCamera("DrawCamera", false);
  Camera& first = AddCamera("MainCamera", true);
  Camera& second = AddCamera("OtherMain", true);
  EXPECT_EQ(Camera::Main(*world).get(), &first);

  first.gameObject().SetActive(false);  // hidden objects do not count
  EXPECT_EQ(Camera::Main(*world).get(), &second);
  second.SetEnabled(false);  // nor do disabled cameras
  EXPECT_FALSE(Camera::Main(*world));
  first.gameObject().SetActive(true);
  // The second camera is still disabled, so the first is the only candidate again.
  EXPECT_EQ(Camera::Main(*world).get(), &first);

  world->Destroy(first.gameObject());
  // Nothing is left to choose: the second camera is disabled and the view camera is not marked
  // main.
  EXPECT_FALSE(Camera::Main(*world));
  view.SetMain(true);  // the flag is read when asked, not when enabled
  EXPECT_EQ(Camera::Main(*world).get(), &view);
}

// The rig's quarter turn carries the local offset (0, 5, 2) to (2, 5, 0), which puts the camera at
// (12, 5, 0) looking along world +x.
TEST_F(CameraTest, ViewTakesTheWorldPoseAndTheWorldScreen) {
  GameObject& rig = world->CreateObject("Rig");
  rig.transform().SetLocalPosition({10, 0, 0});
  rig.transform().SetLocalEulerAngles({0, 90, 0});
  Camera& cam = AddCamera("Cam", true, &rig);
  cam.transform().SetLocalPosition({0, 5, 2});
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(4.0f);
  world->screen().SetSize(1080, 2340);

  const CameraView v = cam.View();
  EXPECT_NEAR(v.position.x, 12.0f, 1e-4f);  // the rig turned the local +z onto world +x
  EXPECT_NEAR(v.position.y, 5.0f, 1e-4f);
  EXPECT_NEAR(v.position.z, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(v.screenHeight, 2340.0f);
  EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 2340.0f);
  const Ray r = cam.ScreenPointToRay({540, 1170});
  EXPECT_NEAR(r.direction.x, 1.0f, 1e-4f);
  // The point is 20 - 12 = 8 ahead and 4 above the camera. The orthographic size of 4 is half the
  // view's height, so it lands on the top row, y = 2340.
  const Vector3 screen = cam.WorldToScreenPoint({20, 5 + 4, 0});  // top edge, 8 in front
  EXPECT_NEAR(screen.y, 2340.0f, 0.01f);
  EXPECT_NEAR(screen.z, 8.0f, 1e-4f);
}

}  // namespace
}  // namespace vellura::test
