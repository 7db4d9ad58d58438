// What the fixed step moves is drawn between its last two poses, so it moves
// evenly whatever the refresh rate; everything else is drawn as it stands.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderScene.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr double kStep = 0.02;
constexpr Color kBodyColour{0.2f, 0.4f, 0.6f, 1};
constexpr Color kArmColour{0.7f, 0.1f, 0.3f, 1};

// Flies along +x and rolls its child "Tilt" in the fixed step, as a helicopter
// does; swings its child "Arm" in Update, as an animation would.
class Glider : public Component {
 public:
  void FixedUpdate() override {
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + Vector3{jump_ ? 10.0f : speed_, 0, 0});
    jump_ = false;
    Transform& tilt = gameObject().Child("Tilt").transform();
    tilt.SetLocalRotation(Quaternion::AngleAxis(roll_, vec::kForward) * tilt.localRotation());
  }
  void Update() override {
    Transform& arm = gameObject().Child("Arm").transform();
    arm.SetLocalPosition(arm.localPosition() + Vector3{0, 0, 1});
  }
  float speed_ = 0.1f;  // per step
  float roll_ = 1.0f;   // degrees per step
  bool jump_ = false;
};

MeshRenderer& AddBox(World& world, const char* name, GameObject* parent, const Color& colour) {
  GameObject& o = world.CreateObject(name, parent);
  o.AddComponent<MeshFilter>().SetPrimitive(PrimitiveType::kBox);
  MeshRenderer& r = o.AddComponent<MeshRenderer>();
  r.SetColor(colour);
  return r;
}

class MotionBlendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderComponents();
    ComponentRegistry::Instance().Add<Glider>("Glider");
    world = MakeWorld();
    GameObject& heli = world->CreateObject("Heli");
    glider = &heli.AddComponent<Glider>();
    GameObject& tilt = world->CreateObject("Tilt", &heli);
    AddBox(*world, "Body", &tilt, kBodyColour);
    AddBox(*world, "Arm", &heli, kArmColour);
  }
  // One frame of `dt`, then the draw list; returns the drawn matrix of the part in `colour`.
  glm::mat4 FrameAndDraw(double dt, const Color& colour = kBodyColour) {
    world->Frame(dt);
    list.Build(world->Get<RenderScene>());
    return Drawn(colour);
  }
  glm::mat4 Drawn(const Color& colour) const {
    for (const DrawBatch& b : list.batches())
      for (const MeshInstance& i : b.instances)
        if (i.color == colour) return i.model;
    ADD_FAILURE() << "part not drawn";
    return glm::mat4(1.0f);
  }
  double StepsDone() const { return static_cast<double>(world->time().FixedClock()) / SecondsToTicks(kStep); }
  double FrameInSteps() const { return static_cast<double>(world->time().FrameClock()) / SecondsToTicks(kStep); }

  std::unique_ptr<World> world;
  Glider* glider = nullptr;
  DrawList list;
};

struct Rate {
  int hertz;
};

class MotionBlendRateTest : public MotionBlendTest, public ::testing::WithParamInterface<Rate> {};

// At a steady 0.1 units and 1 degree per step, the drawn place is a straight
// line in the frame clock, one step behind: no frame repeats or skips a step.
TEST_P(MotionBlendRateTest, DrawnMotionFollowsTheFrameClockEvenly) {
  const double dt = 1.0 / GetParam().hertz;
  int checked = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const glm::mat4 drawn = FrameAndDraw(dt);
    const float x_now = world->Find("Heli")->transform().localPosition().x;
    EXPECT_NEAR(x_now, 0.1 * StepsDone(), 1e-4) << "the scene keeps the fixed step's own pose";
    if (StepsDone() < 3) continue;  // found by the first drawing; blended from its next step on
    const double behind = FrameInSteps() - 1.0;
    EXPECT_NEAR(drawn[3].x, 0.1 * behind, 2e-4) << "frame " << frame;
    const double roll = std::atan2(drawn[0].y, drawn[0].x) * 180.0 / 3.14159265358979;
    EXPECT_NEAR(std::remainder(roll - behind, 360.0), 0.0, 2e-2) << "frame " << frame;
    ++checked;
  }
  EXPECT_GT(checked, 60);
}

INSTANTIATE_TEST_SUITE_P(RefreshRates, MotionBlendRateTest,
                         ::testing::Values(Rate{30}, Rate{50}, Rate{60}, Rate{75}, Rate{120}, Rate{144}, Rate{240}),
                         [](const auto& info) { return std::to_string(info.param.hertz) + "Hz"; });

// The arm is a child of the glider but moves in Update: it is drawn where it is
// on the blended parent, never pulled back along its own per-frame change.
TEST_F(MotionBlendTest, WhatMovesOutsideTheFixedStepIsDrawnAsItStands) {
  for (int frame = 0; frame < 30; ++frame) {
    const glm::mat4 arm = FrameAndDraw(1.0 / 144.0, kArmColour);
    const glm::mat4 body = Drawn(kBodyColour);
    EXPECT_FLOAT_EQ(arm[3].z, world->Find("Heli/Arm")->transform().localPosition().z);
    EXPECT_NEAR(arm[3].x, body[3].x, 1e-5) << "on the same blended parent";
  }
}

TEST_F(MotionBlendTest, APlacementIsDrawnAtOnceAndAStopCatchesUp) {
  for (int frame = 0; frame < 10; ++frame) FrameAndDraw(1.0 / 60.0);
  glider->jump_ = true;
  glm::mat4 drawn(1.0f);
  while (glider->jump_) drawn = FrameAndDraw(1.0 / 60.0);
  EXPECT_FLOAT_EQ(drawn[3].x, world->Find("Heli")->transform().localPosition().x) << "not swept across the field";

  glider->speed_ = 0.0f;
  glider->roll_ = 0.0f;
  for (int frame = 0; frame < 4; ++frame) drawn = FrameAndDraw(1.0 / 60.0);
  EXPECT_FLOAT_EQ(drawn[3].x, world->Find("Heli")->transform().localPosition().x) << "no lag left once it stands";
}

TEST_F(MotionBlendTest, NothingIsFollowedBeforeItIsDrawnOrAfterItIsGone) {
  for (int frame = 0; frame < 5; ++frame) world->Frame(1.0 / 60.0);
  EXPECT_EQ(world->TryGet<MotionBlend>(), nullptr) << "a world nobody draws pays nothing";
  FrameAndDraw(1.0 / 60.0);
  EXPECT_EQ(world->Get<MotionBlend>().followedCount(), 3u) << "the glider and its two children";
  world->Destroy(*world->Find("Heli"));
  world->Frame(1.0 / 60.0);
  EXPECT_EQ(world->Get<MotionBlend>().followedCount(), 0u);
}

}  // namespace
}  // namespace vellura::test
