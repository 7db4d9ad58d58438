// SlerpUnclamped: the heading turn feeds it a target that is not renormalised and
// steps outside [0, 1], so it must stay on the shorter arc and come out unit length.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/RotationExpect.h"

namespace vellura {
namespace {

using math_test::SameRotation;

// Keeps the rotation but changes the quaternion's length; a negative s also flips its sign, which
// still means the same rotation. The result is not renormalised, since the tests need inputs of
// odd length.
Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

struct SlerpCase {
  float from_deg;  // both rotations about the same axis
  float to_deg;
  float t;
  float expected_deg;
};

class SlerpAboutOneAxis : public ::testing::TestWithParam<SlerpCase> {};

// With one shared axis the blend reduces to plain arithmetic on the angle: from + t * (to - from),
// with the difference taken the short way round. SameRotation ignores whole turns and sign, so -45
// also matches 315.
TEST_P(SlerpAboutOneAxis, MovesTheAngleLinearly) {
  const SlerpCase& c = GetParam();
  const Vector3 axis{0.3f, 1.0f, -0.2f};
  const Quaternion got =
      Quaternion::SlerpUnclamped(Quaternion::AngleAxis(c.from_deg, axis), Quaternion::AngleAxis(c.to_deg, axis), c.t);
  EXPECT_TRUE(SameRotation(got, Quaternion::AngleAxis(c.expected_deg, axis), 1e-2));
  EXPECT_NEAR(math_test::Norm(got), 1.0f, 1e-5f);
}

// From 10 to 350 the short difference is -20, so halfway is 0; from 20 to 60 at t = 1.5 the result
// is 20 + 1.5 * 40 = 80. The last case has no angle between its ends, where dividing by the sine
// of that angle would fail.
INSTANTIATE_TEST_SUITE_P(Quaternion, SlerpAboutOneAxis,
                         ::testing::Values(SlerpCase{0.0f, 90.0f, 0.0f, 0.0f}, SlerpCase{0.0f, 90.0f, 1.0f, 90.0f},
                                           SlerpCase{0.0f, 90.0f, 0.5f, 45.0f}, SlerpCase{-30.0f, 150.0f, 0.25f, 15.0f},
                                           // 270 is -90 the short way round.
                                           SlerpCase{0.0f, 270.0f, 0.5f, -45.0f}, SlerpCase{10.0f, 350.0f, 0.5f, 0.0f},
                                           // Outside [0, 1] the turn carries on along the same arc.
                                           SlerpCase{0.0f, 40.0f, 2.0f, 80.0f}, SlerpCase{0.0f, 40.0f, -0.5f, -20.0f},
                                           SlerpCase{20.0f, 60.0f, 1.5f, 80.0f},
                                           // Nearly equal rotations take the straight path.
                                           SlerpCase{0.0f, 1.0f, 0.5f, 0.5f}, SlerpCase{0.0f, 1.0f, 3.0f, 3.0f},
                                           SlerpCase{5.0f, 5.0f, 0.7f, 5.0f}));

TEST(QuaternionSlerpUnclamped, NonUnitInputsGiveTheSameNormalisedTurn) {
  const Quaternion a = Quaternion::Euler(10.0f, 40.0f, 0.0f);
  const Quaternion b = Quaternion::Euler(-20.0f, 130.0f, 15.0f);
  // 0 and 1 are included because the ends must come out at unit length too, not as the scaled
  // input that was passed in.
  for (float t : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f}) {
    const Quaternion expected = Quaternion::SlerpUnclamped(a, b, t);
    for (float sa : {1.0f, 0.2f, 3.0f}) {
      for (float sb : {1.0f, 0.05f, 2.5f, 40.0f}) {
        const Quaternion got = Quaternion::SlerpUnclamped(Scaled(a, sa), Scaled(b, sb), t);
        EXPECT_TRUE(SameRotation(got, expected, 1e-2)) << "t " << t << " scales " << sa << " " << sb;
        EXPECT_NEAR(math_test::Norm(got), 1.0f, 1e-5f);
      }
    }
  }
}

TEST(QuaternionSlerpUnclamped, SignOfEitherInputDoesNotChangeTheArc) {
  const Quaternion a = Quaternion::Euler(0.0f, 30.0f, 5.0f);
  const Quaternion b = Quaternion::Euler(15.0f, 160.0f, -10.0f);
  // At t = 0 or 1 both arcs meet in the same rotation and a wrong choice would go unnoticed, so
  // these values lie between the ends or beyond them.
  for (float t : {0.25f, 0.5f, 1.3f}) {
    const Quaternion expected = Quaternion::SlerpUnclamped(a, b, t);
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, Scaled(b, -1.0f), t), expected));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Scaled(a, -1.0f), b, t), expected));
  }
}

TEST(QuaternionSlerpUnclamped, HalfwayIsEqualAngleFromBothEnds) {
  const Quaternion a = Quaternion::Euler(70.0f, -20.0f, 10.0f);
  const Quaternion b = Quaternion::Euler(-15.0f, 200.0f, 45.0f);
  const Quaternion mid = Quaternion::SlerpUnclamped(a, b, 0.5f);
  // The axes differ here, so no single angle can be written down as expected. RotationGap gives
  // the shorter angle, at most 180; had the blend gone the long way, each half would measure (360
  // - whole) / 2 instead, for example 120 rather than 60 for a gap of 120.
  const double whole = math_test::RotationGap(a, b);
  EXPECT_NEAR(math_test::RotationGap(a, mid), whole / 2.0, 1e-2);
  EXPECT_NEAR(math_test::RotationGap(mid, b), whole / 2.0, 1e-2);
}

}  // namespace
}  // namespace vellura
