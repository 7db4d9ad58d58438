// The weighted quadratic pieces of the curve sampler.
#include <gtest/gtest.h>

#include "game/geometry/Lagrange.h"
#include "tests/game/geometry/GeometryExpect.h"

namespace vellura {
namespace {

using geometry_test::NearVec;

// The three nodes of the test curve, met at t = 0, 0.5 and 1. The peak is the only one off the x
// axis, so y directly shows the middle point's share.
const Vector3 kO{0.0f, 0.0f, 0.0f};
const Vector3 kPeak{1.0f, 1.0f, 0.0f};
const Vector3 kTwo{2.0f, 0.0f, 0.0f};

// A parameter over the whole three-point curve, the middle weight factor k, and the point
// expected.
struct Calc3Case {
  float t;
  float k;
  Vector3 expected;
};

class Calc3OverAPeak : public ::testing::TestWithParam<Calc3Case> {};

TEST_P(Calc3OverAPeak, WeighsTheThreePoints) {
  const Calc3Case& c = GetParam();
  EXPECT_TRUE(NearVec(Lagrange::Calc3(c.t, c.k, kO, kPeak, kTwo), c.expected));
}

// The expected points fit weights 2(t - 0.5)(t - 1), kt(1 - t) and 2t(t - 0.5), divided by their
// sum. At t = 0.25 and k = 2 these are 0.375, 0.375 and -0.125 with sum 0.625, so y = 0.6 and x =
// (0.375 - 0.25) / 0.625 = 0.2. With k = 4 the sum is 1.
INSTANTIATE_TEST_SUITE_P(Lagrange, Calc3OverAPeak,
                         ::testing::Values(Calc3Case{0.25f, 4.0f, {0.5f, 0.75f, 0.0f}},
                                           Calc3Case{0.25f, 2.0f, {0.2f, 0.6f, 0.0f}},
                                           Calc3Case{0.5f, 2.0f, {1.0f, 1.0f, 0.0f}},
                                           // The nodes hold for any positive k.
                                           Calc3Case{0.0f, 0.5f, kO}, Calc3Case{0.5f, 0.5f, kPeak},
                                           Calc3Case{1.0f, 0.5f, kTwo}, Calc3Case{0.0f, 9.0f, kO},
                                           Calc3Case{0.5f, 9.0f, kPeak}, Calc3Case{1.0f, 9.0f, kTwo}));

TEST(LagrangeCalc3, LargerKPullsTowardTheMiddlePoint) {
  // Starts far above any gap here so that the first k passes; after that each gap must be strictly
  // smaller than the one before.
  float previous = 1e9f;
  for (float k : {1.0f, 2.0f, 4.0f, 8.0f}) {
    const float gap = vec::Distance(Lagrange::Calc3(0.25f, k, kO, kPeak, kTwo), kPeak);
    EXPECT_LT(gap, previous) << k;
    previous = gap;
  }
}

// Only the fourth point varies between cases; the first three stay on the x axis, so a y other
// than 0 comes from last alone.
struct Calc4Case {
  float t;
  Vector3 last;
  Vector3 expected;
};

class Calc4OnABend : public ::testing::TestWithParam<Calc4Case> {};

TEST_P(Calc4OnABend, BlendsTheTwoCurves) {
  const Calc4Case& c = GetParam();
  EXPECT_TRUE(NearVec(Lagrange::Calc4(c.t, 4.0f, kO, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, c.last), c.expected));
}

// The values fit a plain average of the curve through points 1 to 3 and the one through points 2
// to 4. At t = 0.5 the first has y = 0 and the second y = -0.125, giving -0.0625; at t = 0.25 the
// second has -0.09375, giving -0.046875.
INSTANTIATE_TEST_SUITE_P(Lagrange, Calc4OnABend,
                         ::testing::Values(Calc4Case{0.5f, {3.0f, 1.0f, 0.0f}, {1.5f, -0.0625f, 0.0f}},
                                           Calc4Case{0.25f, {3.0f, 1.0f, 0.0f}, {1.25f, -0.046875f, 0.0f}},
                                           // Evenly spaced on a line: sampled on the line.
                                           Calc4Case{0.5f, {3.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}},
                                           Calc4Case{0.2f, {3.0f, 0.0f, 0.0f}, {1.2f, 0.0f, 0.0f}},
                                           // The ends are the two middle points.
                                           Calc4Case{0.0f, {3.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                                           Calc4Case{1.0f, {3.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}));

}  // namespace
}  // namespace vellura
