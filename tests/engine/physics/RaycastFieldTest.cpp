/*
 * Compares Physics::Raycast with a brute-force search over a fixed-seed field of 400 boxes and
 * spheres, a ground and a wall. SetUp builds the field and steps once; the test then draws rays,
 * reaches and masks from the same generator and asks both searches for the nearest hit. Nothing
 * moves after that step, so the poses Raycast works from and those WorldShape gives must agree.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/Physics.h"
#include "engine/physics/ShapeQuery.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

// Random rays through a field of volumes over a ground, against testing every
// collider in turn.
class RaycastFieldTest : public PhysicsTest {
 public:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ground", {.position = {0, -0.5f, 0}, .trigger = false, .layer = 8}, {200, 1, 200});
    Box("Wall", {.position = {0, 2, 30}, .trigger = false, .layer = 8}, {200, 4, 1});
    std::uniform_real_distribution<float> x(-40, 40), y(0, 3), size(0.3f, 3), angle(0, 360);
    std::uniform_int_distribution<int> layer(0, 3), coin(0, 1);
    for (int i = 0; i < 400; ++i) {
      // Field volumes use layers 0 to 3 and the ground and wall layer 8, so masks drawn from the
      // low nine bits can take or leave either group.
      const BodySpec body{.position = {x(rng), y(rng), x(rng)}, .trigger = coin(rng) == 1, .layer = layer(rng)};
      GameObject& o = coin(rng) == 1 ? Box("B" + std::to_string(i), body, {size(rng), size(rng), size(rng)})
                                     : Sphere("S" + std::to_string(i), body, size(rng) / 2);
      o.transform().SetRotation(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
    }
    Step();
  }

  // The nearest entry over every collider; ties to the earlier-made one.
  const Collider* Expected(const Ray& ray, float max_distance, uint32_t mask, float& distance) {
    const Collider* best = nullptr;
    // RayEntry gets a unit direction so that its distances, and max_distance, are in world units
    // even for rays of other lengths.
    const Ray unit{ray.origin, vec::Normalized(ray.direction)};
    world->ForEachObject([&](GameObject& o) {
      // This counts on every object in the field carrying a collider.
      const Collider& c = o.Require<Collider>();
      float d = 0;
      if ((mask >> c.layer() & 1u) == 0 || !ShapeQuery::RayEntry(c.WorldShape(), unit, max_distance, d)) return;
      // The strict comparison keeps the first of two equal hits, so the tie rule rests on
      // ForEachObject visiting objects in the order they were made. Distance is not read until a
      // first hit has set it.
      if (best == nullptr || d < distance) {
        best = &c;
        distance = d;
      }
    });
    return best;
  }

  Ray RandomRay() {
    std::uniform_real_distribution<float> unit(-1, 1), high(0, 60), spot(-50, 50);
    std::uniform_int_distribution<int> kind(0, 3);
    switch (kind(rng)) {
      case 0:  // from a camera above, down at the field
        return {{spot(rng), 40 + high(rng), spot(rng) - 60}, {unit(rng) * 0.5f, -1, 0.8f + unit(rng) * 0.5f}};
      case 1:  // level, low, through the volumes
        return {{spot(rng), high(rng) / 20, spot(rng)}, {unit(rng), 0, unit(rng)}};
      case 2:  // straight down
        return {{spot(rng), 50, spot(rng)}, {0, -1, 0}};
      default:  // from anywhere, any way
        return {{spot(rng), high(rng) / 10, spot(rng)}, {unit(rng), unit(rng), unit(rng)}};
    }
  }

  std::mt19937 rng{5};
};

TEST_F(RaycastFieldTest, FindsTheSameNearestHitAsTestingEveryCollider) {
  std::uniform_real_distribution<float> reach(1, 150);
  std::uniform_int_distribution<uint32_t> masks(1, 0x1FF);
  int hits = 0;
  for (int i = 0; i < 4000; ++i) {
    const Ray ray = RandomRay();
    // Every fifth ray has no limit, and every third takes all layers; at i = 0, 15, 30 both hold.
    const float max_distance = i % 5 == 0 ? INFINITY : reach(rng);
    const uint32_t mask = i % 3 == 0 ? Physics::kAllLayers : masks(rng);
    float want_distance = 0;
    const Collider* want = Expected(ray, max_distance, mask, want_distance);
    RaycastHit hit;
    const bool got = Physics::Raycast(*world, ray, max_distance, mask, hit);
    // Stops at a disagreement, since comparing the details of a hit only one side found would mean
    // nothing.
    ASSERT_EQ(got, want != nullptr) << "ray " << i;
    if (!got) continue;
    ++hits;
    EXPECT_FLOAT_EQ(hit.distance, want_distance) << "ray " << i;
    EXPECT_EQ(hit.collider.get(), want) << "ray " << i;
  }
  // Guards the test itself: if nearly all rays hit, or nearly all missed, agreement would prove
  // little.
  EXPECT_GT(hits, 1000);
  EXPECT_LT(hits, 3800);
}

}  // namespace
}  // namespace vellura::test
