/*
 * Checks what a raycast reports: the nearest surface on the masked layers, its distance in world
 * units, and whose pose, stepped or current, it sees. The fixture supplies a ground slab and Cast,
 * which writes into one shared hit. RayEntryTest reuses both to send a single ray at volumes that
 * are turned, stretched, offset or parented. No step is run unless a test asks for it, and the
 * tests on moved and new colliders depend on that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

constexpr int kLineLayer = 8;
constexpr int kOtherLayer = 9;
// Starts at y = 10, so it reaches the ground's top at 0.5 after 9.5 units, the distance many tests
// below build on.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};

class RaycastTest : public PhysicsTest {
 public:
  void SetUp() override {
    PhysicsTest::SetUp();
    ground = &Box("Ground", {.trigger = false, .layer = kLineLayer}, {10, 1, 10});  // top at y = 0.5
  }
  bool Cast(const Ray& ray, float max_distance, uint32_t mask) {
    return Physics::Raycast(*world, ray, max_distance, mask, hit);
  }

  GameObject* ground = nullptr;
  // Kept between casts and left alone by a miss, so read it only after Cast has returned true;
  // otherwise it may hold an earlier hit.
  RaycastHit hit;
};

void ExpectNear(const Vector3& got, const Vector3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(RaycastTest, HitsTheSurfaceOfAColliderOnTheMaskedLayer) {
  ASSERT_TRUE(Cast(kDown, 100, Physics::LayerMask(kLineLayer)));
  ExpectNear(hit.point, {0, 0.5f, 0});
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  EXPECT_EQ(hit.collider.get(), ground->GetComponent<Collider>().get());
}

TEST_F(RaycastTest, AMaskWithoutTheLayerHitsNothingAndLeavesTheHitAlone) {
  // A marker value no real hit could give, to show that a miss writes nothing.
  hit.distance = -7.0f;
  EXPECT_FALSE(Cast(kDown, 100, Physics::LayerMask(kOtherLayer)));
  EXPECT_FALSE(Cast(kDown, 100, 0));
  EXPECT_EQ(hit.distance, -7.0f);
  EXPECT_FALSE(hit.collider);
}

TEST_F(RaycastTest, TheLayerNumberOfAMaskIsTakenModulo32) {
  // 8 + 32 = 40 wraps back to 8, and -1 wraps to 31, the top bit.
  EXPECT_EQ(Physics::LayerMask(kLineLayer + 32), Physics::LayerMask(kLineLayer));
  EXPECT_EQ(Physics::LayerMask(-1), 1u << 31);
}

TEST_F(RaycastTest, ReturnsTheNearestHitWhateverOrderTheCollidersWereMadeIn) {
  Box("Crate", {.position = {0, 3, 0}, .trigger = false, .layer = kLineLayer});
  Sphere("Volume", {.position = {0, 6, 0}, .trigger = true, .layer = kOtherLayer});
  // The ground was made first but lies lower; the crate's top is at 3 + 0.5. The sphere above both
  // is left out by its layer.
  ASSERT_TRUE(Cast(kDown, 100, Physics::LayerMask(kLineLayer)));
  ExpectNear(hit.point, {0, 3.5f, 0});
  // Triggers are hit like any other collider once the mask takes their layer.
  ASSERT_TRUE(Cast(kDown, 100, Physics::LayerMask(kLineLayer) | Physics::LayerMask(kOtherLayer)));
  ExpectNear(hit.point, {0, 6.5f, 0});
  EXPECT_EQ(hit.collider->gameObject().name(), "Volume");
}

TEST_F(RaycastTest, AHitMustLieWithinTheMaximumDistance) {
  const struct {
    float max_distance;
    // The ground is 9.5 away, so 9.4 falls short and exactly 9.5 still counts. Zero, negative and
    // NaN reaches find nothing, while infinity means no limit.
    bool hit;
  } cases[] = {{9.4f, false}, {9.5f, true},   {9.6f, true}, {INFINITY, true},
               {0.0f, false}, {-1.0f, false}, {NAN, false}};
  for (const auto& c : cases) EXPECT_EQ(Cast(kDown, c.max_distance, Physics::kAllLayers), c.hit) << c.max_distance;
}

TEST_F(RaycastTest, DistanceIsInWorldUnitsWhateverTheDirectionsLength) {
  // Counted in lengths of the direction the hit would lie at 9.5 / 4 = 2.375; the result must be
  // 9.5 all the same.
  ASSERT_TRUE(Cast({{0, 10, 0}, {0, -4, 0}}, 9.6f, Physics::kAllLayers));
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  // A zero direction points nowhere and must give a plain miss.
  EXPECT_FALSE(Cast({{0, 10, 0}, {0, 0, 0}}, 100, Physics::kAllLayers));
}

TEST_F(RaycastTest, ARayThatStartsInsideAColliderPassesOutOfItToTheNext) {
  Box("Below", {.position = {0, -5, 0}, .trigger = false, .layer = kLineLayer});
  // The ray starts at the ground's centre. Leaving through its bottom at y = -0.5 is no hit, so
  // the first entry is the top of the lower box at -4.5.
  ASSERT_TRUE(Cast({{0, 0, 0}, {0, -1, 0}}, 100, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Below");
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

TEST_F(RaycastTest, SeesAMoveFromTheNextStepOrOnceTransformsAreSynced) {
  // Needed so that the ground has a stepped pose to go stale. A collider made since the last step
  // is seen where it is now, and the first cast below would then find the moved ground.
  Step();
  ground->transform().SetPosition({0, -1, 0});
  ASSERT_TRUE(Cast(kDown, 100, Physics::kAllLayers));
  ExpectNear(hit.point, {0, 0.5f, 0});  // where the last step found it
  physics().SyncTransforms();
  ASSERT_TRUE(Cast(kDown, 100, Physics::kAllLayers));
  ExpectNear(hit.point, {0, -0.5f, 0});
  ground->transform().SetPosition({0, -2, 0});
  Step();
  ASSERT_TRUE(Cast(kDown, 100, Physics::kAllLayers));
  ExpectNear(hit.point, {0, -1.5f, 0});
}

TEST_F(RaycastTest, AColliderMadeSinceTheLastStepIsSeenWhereItIsNow) {
  // Puts the ground through a step first, so that the crate alone is new when the ray is cast.
  Step();
  GameObject& crate = Box("Crate", {.trigger = false});
  crate.transform().SetPosition({0, 3, 0});  // placed after it was made
  ASSERT_TRUE(Cast(kDown, 100, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Crate");
  ExpectNear(hit.point, {0, 3.5f, 0});
}

TEST_F(RaycastTest, EqualDistancesGoToTheEarlierMadeCollider) {
  // Same place and size as the ground, so a ray from above meets both at the same distance.
  GameObject& twin = Box("Twin", {.trigger = false, .layer = kLineLayer}, {10, 1, 10});
  ground->SetActive(false);
  ground->SetActive(true);  // enabled after the twin now; made before it still
  ASSERT_TRUE(Cast(kDown, 100, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
  // Turns off the collider alone and leaves its object active; the twin behind the tie must then
  // answer.
  ground->Require<BoxCollider>().SetEnabled(false);
  ASSERT_TRUE(Cast(kDown, 100, Physics::kAllLayers));
  EXPECT_EQ(&hit.collider->gameObject(), &twin);
}

TEST_F(RaycastTest, ARayPointingAwayOrPassingBesideMisses) {
  EXPECT_FALSE(Cast({{0, 10, 0}, {0, 1, 0}}, 100, Physics::kAllLayers));
  // The ground reaches 5 units from its centre along x, so 5.1 passes beside it and 4.9 hits.
  EXPECT_FALSE(Cast({{5.1f, 10, 0}, {0, -1, 0}}, 100, Physics::kAllLayers));
  EXPECT_TRUE(Cast({{4.9f, 10, 0}, {0, -1, 0}}, 100, Physics::kAllLayers));
}

// Entry points on turned and stretched volumes; the ground sits far below.
struct EntryCase {
  const char* label;
  // Run inside the test, because the case list is set up before the fixture has made a world to
  // build in.
  std::function<void(PhysicsTest&)> build;
  Ray ray;
  Vector3 point;
};

class RayEntryTest : public RaycastTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RayEntryTest, MeetsTheVolumeWhereItsTransformPutsIt) {
  // Moved out of the way, and its layer is masked out below as well. The volumes built here keep
  // the default layer 0, which the inverted mask lets through.
  ground->transform().SetPosition({0, -100, 0});
  GetParam().build(*this);
  ASSERT_TRUE(Cast(GetParam().ray, 100, ~Physics::LayerMask(kLineLayer)));
  ExpectNear(hit.point, GetParam().point);
}

// The labels become part of the test names, so they must be unique and hold only characters
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Shapes, RayEntryTest,
                         ::testing::Values(
                             // Turned 45 degrees about z the box stands on an edge: its top is a roof of
                             // slope 1 peaking at y = sqrt(0.5).
                             EntryCase{"TurnedBox",
                                       [](PhysicsTest& t) {
                                         // At x = 0.2 the roof has dropped from 0.707 to 0.507,
                                         // which is where the ray must land.
                                         t.Box("B", {}, vec::kOne).transform().SetRotation(Quaternion::Euler(0, 0, 45));
                                       },
                                       {{0.2f, 10, 0}, {0, -1, 0}},
                                       {0.2f, std::sqrt(0.5f) - 0.2f, 0}},
                             EntryCase{"BoxFromTheSide",
                                       [](PhysicsTest& t) {
                                         // Two units wide, so the face towards the ray is at x =
                                         // -1, not -0.5.
                                         t.Box("B", {}, {2, 1, 1});
                                       },
                                       {{-10, 0, 0}, {1, 0, 0}},
                                       {-1, 0, 0}},
                             EntryCase{"OffsetCentre",
                                       [](PhysicsTest& t) {
                                         // Only the volume moves, not the object: its top is at 2
                                         // + 0.5.
                                         t.Box("B", {}, vec::kOne).Require<BoxCollider>().SetCenter({0, 2, 0});
                                       },
                                       {{0, 10, 0}, {0, -1, 0}},
                                       {0, 2.5f, 0}},
                             // A sphere keeps its shape and takes the largest scale axis.
                             EntryCase{"StretchedSphere",
                                       [](PhysicsTest& t) {
                                         // The radius becomes 0.5 x 3 = 1.5.
                                         t.Sphere("S", {}, 0.5f).transform().SetLocalScale({1, 3, 2});
                                       },
                                       {{0, 10, 0}, {0, -1, 0}},
                                       {0, 1.5f, 0}},
                             // A child turned 90 degrees about x under a parent scaled by 2: its long
                             // local z axis stands upright, 4 x 2 high.
                             EntryCase{"TurnedChildOfAScaledParent",
                                       [](PhysicsTest& t) {
                                         GameObject& parent = t.world->CreateObject("Parent");
                                         parent.transform().SetLocalScale({2, 2, 2});
                                         GameObject& b = t.Box("B", {.parent = &parent}, {1, 1, 4});
                                         // Half of the upright length of 8 lies above the origin,
                                         // so the ray enters at y = 4. A volume that missed either
                                         // the turn or the parent's scale would give 1 or 2.
                                         b.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
                                       },
                                       {{0, 10, 0}, {0, -1, 0}},
                                       {0, 4, 0}},
                             EntryCase{"NegativeScale",
                                       [](PhysicsTest& t) {
                                         // The sign must not reach the size: the half height is
                                         // 0.5 x 2 = 1, and the top stays above the bottom.
                                         t.Box("B", {}, vec::kOne).transform().SetLocalScale({1, -2, 1});
                                       },
                                       {{0, 10, 0}, {0, -1, 0}},
                                       {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vellura::test
