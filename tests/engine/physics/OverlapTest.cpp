#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>

#include "engine/physics/ShapeQuery.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace vellura::test {
namespace {

// Volumes placed by real transforms, compared through their world shapes.
struct OverlapCase {
  const char* label;
  std::function<GameObject&(PhysicsTest&)> first;
  Vector3 second_at;  // a sphere of radius 0.1 here
  bool overlap;
};

class OverlapTest : public PhysicsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, WorldShapesFollowRotationAndScale) {
  const OverlapCase& c = GetParam();
  const ColliderShape a = c.first(*this).Require<Collider>().WorldShape();
  const ColliderShape b = Sphere("Probe", {.position = c.second_at}, 0.1f).Require<Collider>().WorldShape();
  EXPECT_EQ(ShapeQuery::Overlap(a, b), c.overlap);
  EXPECT_EQ(ShapeQuery::Overlap(b, a), c.overlap);
}

GameObject& TurnedBox(PhysicsTest& t) {
  GameObject& o = t.Box("Box", {});
  o.transform().SetRotation(Quaternion::Euler(0, 45, 0));  // corners reach sqrt(0.5) along x
  return o;
}
GameObject& StretchedBox(PhysicsTest& t) {
  GameObject& parent = t.world->CreateObject("Parent");
  parent.transform().SetLocalScale({4, 1, 1});
  return t.Box("Box", {.parent = &parent});
}
// Turned a quarter about y under a parent stretched along x: the child's own z
// axis lies along x and takes the stretch.
GameObject& TurnedChildOfStretchedParent(PhysicsTest& t) {
  GameObject& parent = t.world->CreateObject("Parent");
  parent.transform().SetLocalScale({4, 1, 1});
  GameObject& o = t.Box("Box", {.parent = &parent}, {1, 1, 1});
  o.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  return o;
}
GameObject& StretchedSphere(PhysicsTest& t) {
  GameObject& o = t.Sphere("Ball", {}, 0.5f);
  o.transform().SetLocalScale({1, 0.1f, 3});  // radius 1.5 every way
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, OverlapTest,
    ::testing::Values(OverlapCase{"TurnedBoxCornerReaches", TurnedBox, {0.78f, 0, 0}, true},
                      OverlapCase{"TurnedBoxFaceDoesNot", TurnedBox, {0.55f, 0, 0.55f}, false},
                      OverlapCase{"StretchedBoxReaches", StretchedBox, {2.05f, 0, 0}, true},
                      OverlapCase{"StretchedBoxEnds", StretchedBox, {2.2f, 0, 0}, false},
                      OverlapCase{"StretchedBoxKeepsItsDepth", StretchedBox, {0, 0, 0.65f}, false},
                      OverlapCase{"TurnedChildLongWayOnX", TurnedChildOfStretchedParent, {2.05f, 0, 0}, true},
                      OverlapCase{"TurnedChildShortWayOnZ", TurnedChildOfStretchedParent, {0, 0, 0.65f}, false},
                      OverlapCase{"StretchedSphereTakesLargestAxis", StretchedSphere, {0, 1.55f, 0}, true},
                      OverlapCase{"StretchedSphereStaysRound", StretchedSphere, {0, 1.65f, 0}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BoxOverlapTest, TouchingFacesCount) {
  const Vector3 axes[3] = {vec::kRight, vec::kUp, vec::kForward};
  const ColliderShape a = ColliderShape::Box({0, 0, 0}, axes, {0.5f, 0.5f, 0.5f});
  EXPECT_TRUE(ShapeQuery::Overlap(a, ColliderShape::Box({1, 0, 0}, axes, {0.5f, 0.5f, 0.5f})));
  EXPECT_FALSE(ShapeQuery::Overlap(a, ColliderShape::Box({1.01f, 0, 0}, axes, {0.5f, 0.5f, 0.5f})));
  EXPECT_TRUE(ShapeQuery::Overlap(a, ColliderShape::Sphere({0, 1, 0}, 0.5f)));
  EXPECT_TRUE(ShapeQuery::Overlap(ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({2, 0, 0}, 1)));
}

// --- boxes at random, against an exact reference -------------------------------

// Two convex solids meet exactly when an edge of one meets the other solid.
struct Segment {
  Vector3 from, to;
};

bool SegmentMeetsBox(const Segment& s, const ColliderShape& box) {
  float lo = 0.0f;
  float hi = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float o = vec::Dot(s.from - box.center, box.axis[i]);
    const float d = vec::Dot(s.to - s.from, box.axis[i]);
    if (std::abs(d) < 1e-9f) {
      if (std::abs(o) > box.half[i]) return false;
      continue;
    }
    float t0 = (-box.half[i] - o) / d;
    float t1 = (box.half[i] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  return true;
}

std::array<Segment, 12> Edges(const ColliderShape& b) {
  std::array<Segment, 12> edges;
  int n = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (float su : {-1.0f, 1.0f})
      for (float sv : {-1.0f, 1.0f}) {
        const Vector3 mid = b.center + b.axis[u] * (su * b.half[u]) + b.axis[v] * (sv * b.half[v]);
        edges[n++] = {mid - b.axis[axis] * b.half[axis], mid + b.axis[axis] * b.half[axis]};
      }
  }
  return edges;
}

bool ReferenceOverlap(const ColliderShape& a, const ColliderShape& b) {
  for (const Segment& e : Edges(a))
    if (SegmentMeetsBox(e, b)) return true;
  for (const Segment& e : Edges(b))
    if (SegmentMeetsBox(e, a)) return true;
  return false;
}

// Turned any way, or (now and then) not turned at all, as the ground is.
ColliderShape RandomBox(std::mt19937& rng, float grow) {
  std::uniform_real_distribution<float> pos(-1.5f, 1.5f);
  std::uniform_real_distribution<float> size(0.1f, 1.5f);
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  const bool turned = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
  const Quaternion q = turned ? Quaternion::Euler(angle(rng), angle(rng), angle(rng)) : Quaternion::Identity();
  const Vector3 axes[3] = {q * vec::kRight, q * vec::kUp, q * vec::kForward};
  return ColliderShape::Box({pos(rng), pos(rng), pos(rng)}, axes, Vector3{size(rng), size(rng), size(rng)} * grow);
}

ColliderShape Scaled(const ColliderShape& b, float factor) {
  return ColliderShape::Box(b.center, b.axis, b.half * factor);
}

// Pairs from `make` compared both ways round with the reference; returns how many
// meet. Pairs within a hair of touching may go either way by rounding.
template <class MakePair>
int CheckAgainstEdgeClipping(int pairs, MakePair&& make) {
  int meeting = 0;
  for (int i = 0; i < pairs; ++i) {
    const auto [a, b] = make();
    if (ReferenceOverlap(Scaled(a, 0.999f), Scaled(b, 0.999f))) {
      EXPECT_TRUE(ShapeQuery::Overlap(a, b)) << "pair " << i;
      EXPECT_TRUE(ShapeQuery::Overlap(b, a)) << "pair " << i;
      ++meeting;
    } else if (!ReferenceOverlap(Scaled(a, 1.001f), Scaled(b, 1.001f))) {
      EXPECT_FALSE(ShapeQuery::Overlap(a, b)) << "pair " << i;
      EXPECT_FALSE(ShapeQuery::Overlap(b, a)) << "pair " << i;
    }
    if (::testing::Test::HasFailure()) break;
  }
  return meeting;
}

TEST(BoxOverlapTest, AgreesWithEdgeClippingOnRandomTurnedBoxes) {
  std::mt19937 rng(7);
  const int meeting = CheckAgainstEdgeClipping(20000, [&] {
    return std::pair{RandomBox(rng, 1.0f), RandomBox(rng, 1.0f)};
  });
  EXPECT_GT(meeting, 2000);  // both outcomes well represented
  EXPECT_LT(meeting, 18000);
}

// Boxes turned about the up axis alone, as helicopters fly, against each other
// and against a wide unturned slab: over its middle (where the slab spans them on
// two axes) and across its edges and corners (where it does not).
ColliderShape UprightBox(std::mt19937& rng, float spread) {
  std::uniform_real_distribution<float> pos(-spread, spread);
  std::uniform_real_distribution<float> size(0.1f, 1.5f);
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  const Quaternion q = Quaternion::Euler(0, angle(rng), 0);
  const Vector3 axes[3] = {q * vec::kRight, q * vec::kUp, q * vec::kForward};
  return ColliderShape::Box({pos(rng), pos(rng) * 0.5f, pos(rng)}, axes, {size(rng), size(rng), size(rng)});
}

TEST(BoxOverlapTest, AgreesWithEdgeClippingOnBoxesTurnedAboutUp) {
  std::mt19937 rng(9);
  ASSERT_TRUE(UprightBox(rng, 1.0f).upright);
  const int meeting = CheckAgainstEdgeClipping(20000, [&] {
    return std::pair{UprightBox(rng, 1.5f), UprightBox(rng, 1.5f)};
  });
  EXPECT_GT(meeting, 2000);
  EXPECT_LT(meeting, 18000);
}

TEST(BoxOverlapTest, AgreesWithEdgeClippingAboutAWideSlab) {
  const Vector3 world_axes[3] = {vec::kRight, vec::kUp, vec::kForward};
  const ColliderShape slab = ColliderShape::Box({0, -0.5f, 0}, world_axes, {3, 0.5f, 3});
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> coin(0, 1);
  const int meeting = CheckAgainstEdgeClipping(20000, [&] {
    return std::pair{slab, coin(rng) == 1 ? UprightBox(rng, 4.5f) : RandomBox(rng, 3.0f)};
  });
  EXPECT_GT(meeting, 2000);
  EXPECT_LT(meeting, 18000);
}

}  // namespace
}  // namespace vellura::test
