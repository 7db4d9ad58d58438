/*
 * Checks the camera's picking and projection arithmetic on plain CameraView values, with no world
 * involved. Setups lists the poses, lenses and screens, ViewFor turns each into a view, and the
 * parameterised tests run on every one. They compare rays with the lens geometry, take points from
 * screen to world and back, and hold the projection matrix to the same pixels as picking. A last
 * test works out ground hits by hand for a camera looking straight down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/CameraView.h"

namespace vellura {
namespace {

constexpr float kEps = 1e-4f;

struct Setup {
  std::string name;
  Vector3 position;
  Vector3 euler;
  bool orthographic;
  float width, height;
};

// Poses a game camera takes (straight down over the stage, at rest, tilted) with
// both lenses and the two phone shapes the game is laid out for.
std::vector<Setup> Setups() {
  std::vector<Setup> all;
  const struct {
    const char* name;
    Vector3 position, euler;
  } poses[] = {{"rest", {0, 0, 0}, {0, 0, 0}}, {"down", {0, 20, 0}, {90, 0, 0}}, {"tilted", {3, 7, -4}, {35, -60, 10}}};
  // Three poses, two lenses and two heights give 12 setups. The names, such as "down_ortho_1920",
  // become test names, so they must be unique and hold only letters, digits and underscores.
  for (const auto& p : poses)
    for (bool ortho : {true, false})
      for (float h : {1920.0f, 2340.0f})
        all.push_back({std::string(p.name) + (ortho ? "_ortho_" : "_persp_") + std::to_string(static_cast<int>(h)),
                       p.position, p.euler, ortho, 1080.0f, h});
  return all;
}

// The lens is the same for every setup, and the tests rely on its numbers: an orthographic size of
// 5 is half the view's height, and a 60 degree field of view puts the top edge 30 degrees from
// forward.
CameraView ViewFor(const Setup& s) {
  CameraView v;
  v.position = s.position;
  v.rotation = Quaternion::Euler(s.euler);
  v.orthographic = s.orthographic;
  v.orthographicSize = 5.0f;
  v.fieldOfView = 60.0f;
  v.nearClipPlane = 0.3f;
  v.farClipPlane = 100.0f;
  v.screenWidth = s.width;
  v.screenHeight = s.height;
  return v;
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

float AngleDegrees(const Vector3& a, const Vector3& b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  return glm::degrees(std::acos(std::clamp(vec::Dot(vec::Normalized(a), vec::Normalized(b)), -1.0f, 1.0f)));
}

class CameraViewTest : public ::testing::TestWithParam<Setup> {
 protected:
  // Members are initialised in the order they are declared, so view must stay above the axes taken
  // from its rotation.
  CameraView view = ViewFor(GetParam());
  Vector3 forward = view.rotation * vec::kForward;
  Vector3 right = view.rotation * vec::kRight;
  Vector3 up = view.rotation * vec::kUp;
  float w = GetParam().width, h = GetParam().height;
};

TEST_P(CameraViewTest, CentreRayLeavesTheNearPlaneAlongForward) {
  const Ray r = view.ScreenPointToRay({w / 2, h / 2});
  ExpectNear(r.direction, forward);
  ExpectNear(r.origin, view.position + forward * view.nearClipPlane);
  EXPECT_NEAR(vec::Length(r.direction), 1.0f, kEps);
}

TEST_P(CameraViewTest, EdgeAndCornerRaysSpanTheLens) {
  const Ray centre = view.ScreenPointToRay({w / 2, h / 2});
  const Ray top = view.ScreenPointToRay({w / 2, h});
  const Ray side = view.ScreenPointToRay({w, h / 2});
  // Pixel (0, 0) is the bottom left corner, so this ray lies towards minus up and minus right.
  const Ray corner = view.ScreenPointToRay({0, 0});
  const float aspect = w / h;
  if (view.orthographic) {
    // Parallel rays whose origins fill a box of the orthographic size.
    for (const Ray& r : {top, side, corner}) ExpectNear(r.direction, forward);
    ExpectNear(top.origin - centre.origin, up * 5.0f);
    ExpectNear(side.origin - centre.origin, right * (5.0f * aspect));
    ExpectNear(corner.origin - centre.origin, -(up * 5.0f) - right * (5.0f * aspect));
  } else {
    // The field of view is vertical; the horizontal one follows from the aspect.
    EXPECT_NEAR(AngleDegrees(top.direction, forward), 30.0f, 1e-3f);
    // At 1080 by 1920 the aspect is 0.5625, so tan(30) * 0.5625 = 0.325 and the side ray stands
    // about 18 degrees from forward.
    const float half_h = glm::degrees(std::atan(std::tan(glm::radians(30.0f)) * aspect));
    EXPECT_NEAR(AngleDegrees(side.direction, forward), half_h, 1e-3f);
    EXPECT_LT(vec::Dot(corner.direction, up), 0.0f);
    EXPECT_LT(vec::Dot(corner.direction, right), 0.0f);
    // Every ray starts on the near plane.
    for (const Ray& r : {top, side, corner})
      EXPECT_NEAR(vec::Dot(r.origin - view.position, forward), view.nearClipPlane, kEps);
  }
}

TEST_P(CameraViewTest, WorldToScreenPointAndScreenPointToRayAgree) {
  for (float sx : {0.1f, 0.5f, 0.93f})
    for (float sy : {0.05f, 0.5f, 0.8f})
      for (float depth : {1.0f, 12.5f, 60.0f}) {
        // The third component is the distance in front of the camera along forward, not along the
        // pixel's ray.
        const Vector3 world = view.ScreenToWorldPoint({sx * w, sy * h, depth});
        const Vector3 screen = view.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, sx * w, 0.05f);
        EXPECT_NEAR(screen.y, sy * h, 0.05f);
        EXPECT_NEAR(screen.z, depth, 1e-3f);
        // The pixel's ray passes through the point.
        const Ray r = view.ScreenPointToRay({screen.x, screen.y});
        const Vector3 to_point = world - r.origin;
        // Taking away the part along the ray leaves the point's distance from it. The tolerance
        // grows with depth, from 0.001 at depth 1 to 0.06 at depth 60.
        const Vector3 off_ray = to_point - r.direction * vec::Dot(to_point, r.direction);
        EXPECT_LT(vec::Length(off_ray), 1e-3f * std::max(1.0f, depth)) << sx << "," << sy << "," << depth;
      }
}

TEST_P(CameraViewTest, ProjectionMatrixDrawsWherePickingPicks) {
  const glm::mat4 clip_from_world = view.ProjectionMatrix() * view.ViewMatrix();
  for (float depth : {view.nearClipPlane, 7.0f, view.farClipPlane}) {
    const Vector3 world = view.ScreenToWorldPoint({0.3f * w, 0.75f * h, depth});
    const glm::vec4 clip = clip_from_world * glm::vec4(world, 1.0f);
    // The division by w brings perspective points into the -1 to 1 range; for an orthographic lens
    // w is 1.
    const Vector3 ndc = Vector3(clip) / clip.w;
    EXPECT_NEAR((ndc.x + 1) * 0.5f * w, 0.3f * w, 0.05f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * h, 0.75f * h, 0.05f);
    // The near plane must map to -1 and the far plane to 1. At depth 7 the expected value is ndc.z
    // itself, so there only the range check below counts.
    const float expected_z = depth == view.nearClipPlane ? -1.0f : depth == view.farClipPlane ? 1.0f : ndc.z;
    EXPECT_NEAR(ndc.z, expected_z, 1e-3f);
    EXPECT_TRUE(ndc.z >= -1.0f - 1e-3f && ndc.z <= 1.0f + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraViewTest, ::testing::ValuesIn(Setups()),
                         [](const auto& info) { return info.param.name; });

// The stage camera looks straight down: screen up is world +z, screen right world +x.
TEST(CameraViewLookingDown, TheTopOfTheScreenIsFurtherAlongZ) {
  CameraView v = ViewFor({"down", {2, 20, 3}, {90, 0, 0}, true, 1080, 1920});
  // The view is captured by reference, so switching the lens further down changes what this
  // returns.
  auto ground = [&v](Vector2 px) {
    const Ray r = v.ScreenPointToRay(px);
    // Solves origin.y + t * direction.y = 0 for the height of the ground. The centre ray starts at
    // 20 - 0.3 = 19.7 and points straight down, so t is 19.7.
    return r.GetPoint((0.0f - r.origin.y) / r.direction.y);
  };
  ExpectNear(ground({540, 960}), {2, 0, 3});
  ExpectNear(ground({540, 1920}), {2, 0, 8});
  // Half the view's width is 5 * 1080 / 1920 = 2.8125, so the right edge meets the ground at x =
  // 4.8125.
  ExpectNear(ground({1080, 960}), {2 + 5.0f * 0.5625f, 0, 3});
  v.orthographic = false;
  const Vector3 top = ground({540, 1920});
  // From a height of 20 the top ray, 30 degrees off straight down, lands about 11.55 further along
  // z.
  EXPECT_NEAR(top.z - 3.0f, std::tan(glm::radians(30.0f)) * 20.0f, 1e-3f);
}

}  // namespace
}  // namespace vellura
