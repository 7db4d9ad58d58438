// Easing by type number: every curve's ends and middle, clamping, and the
// properties every curve shares (scale in time, linear in the change).
#include <gtest/gtest.h>

#include <ostream>

#include "game/geometry/Ease.h"

namespace vellura::Easing {
namespace {

// One curve and its expected middle. The ends need no field, because each listed curve must start
// at begin and finish at end.
struct CurveCase {
  EaseType type;
  // A fraction of the change, not a value: it may leave 0..1, as the Back and Elastic curves do.
  float at_half;  // the shape at t = total / 2, worked out from each curve's formula
};

// GoogleTest finds this by argument-dependent lookup and prints the curve's number in failure
// messages instead of raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << "type " << static_cast<int>(c.type); }

class EveryCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EveryCurve, RunsFromBeginToEndThroughItsMiddle) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(Ease::Eval(c.type, 0.0f, 1.0f, 10.0f, 20.0f), 10.0f, 1e-5f);
  // The range 10 to 20 makes the change 10, so InQuad with 0.25 must give 12.5, and InBack with
  // -0.0876975 dips below begin to about 9.123.
  EXPECT_NEAR(Ease::Eval(c.type, 0.5f, 1.0f, 10.0f, 20.0f), 10.0f + 10.0f * c.at_half, 1e-4f);
  EXPECT_NEAR(Ease::Eval(c.type, 1.0f, 1.0f, 10.0f, 20.0f), 20.0f, 1e-5f);
}

// Without the clamp a curve would run on past its range: InQuad at t = 2 would give 10 + 10 x 4 =
// 50 instead of 20.
TEST_P(EveryCurve, ClampsTToTheDuration) {
  const EaseType type = GetParam().type;
  for (float below : {-0.001f, -1.0f, -100.0f}) EXPECT_NEAR(Ease::Eval(type, below, 1.0f, 10.0f, 20.0f), 10.0f, 1e-5f);
  for (float above : {1.001f, 2.0f, 100.0f}) EXPECT_NEAR(Ease::Eval(type, above, 1.0f, 10.0f, 20.0f), 20.0f, 1e-5f);
}

// Only t / total matters: a slower curve is the same curve stretched.
TEST_P(EveryCurve, DependsOnTheFractionOfTheDurationOnly) {
  const EaseType type = GetParam().type;
  for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
    // For t = 0.3 this compares 0.75 of 2.5 seconds with 0.3 of one second, the same fraction.
    EXPECT_NEAR(Ease::Eval(type, 2.5f * t, 2.5f, 10.0f, 20.0f), Ease::Eval(type, t, 1.0f, 10.0f, 20.0f), 1e-4f) << t;
  }
}

// begin + change x shape: running the range backwards mirrors the value.
TEST_P(EveryCurve, IsLinearInTheChange) {
  const EaseType type = GetParam().type;
  for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
    // With shape s, up is 10 + 10s. The reversed range gives 20 - 10s = 30 - up, and the range -5
    // to 25 gives -5 + 30s = -5 + 3(up - 10). For s = 0.25 the three values are 12.5, 17.5 and
    // 2.5.
    const float up = Ease::Eval(type, t, 1.0f, 10.0f, 20.0f);
    EXPECT_NEAR(Ease::Eval(type, t, 1.0f, 20.0f, 10.0f), 30.0f - up, 1e-4f) << t;
    EXPECT_NEAR(Ease::Eval(type, t, 1.0f, -5.0f, 25.0f), -5.0f + 3.0f * (up - 10.0f), 1e-4f) << t;
  }
}

// The short form takes type, t, begin and end. It clamps as well: t = 3 must equal the value at 1,
// and t = -2 the value at 0.
TEST_P(EveryCurve, FourArgumentFormIsOverOneSecond) {
  const EaseType type = GetParam().type;
  EXPECT_FLOAT_EQ(Ease::Eval(type, 3.0f, 0.0f, 10.0f), Ease::Eval(type, 1.0f, 1.0f, 0.0f, 10.0f));
  EXPECT_FLOAT_EQ(Ease::Eval(type, 0.3f, 0.0f, 10.0f), Ease::Eval(type, 0.3f, 1.0f, 0.0f, 10.0f));
  EXPECT_FLOAT_EQ(Ease::Eval(type, -2.0f, 0.0f, 10.0f), Ease::Eval(type, 0.0f, 1.0f, 0.0f, 10.0f));
}

// The middles of an In curve and its Out partner add up to 1, since one mirrors the other:
// 0.234375 + 0.765625 for Bounce. Each InOut curve crosses 0.5 there.
INSTANTIATE_TEST_SUITE_P(
    Ease, EveryCurve,
    ::testing::Values(CurveCase{EaseType::Linear, 0.5f}, CurveCase{EaseType::InSine, 0.29289322f},
                      CurveCase{EaseType::OutSine, 0.70710678f}, CurveCase{EaseType::InOutSine, 0.5f},
                      CurveCase{EaseType::InQuad, 0.25f}, CurveCase{EaseType::OutQuad, 0.75f},
                      CurveCase{EaseType::InOutQuad, 0.5f}, CurveCase{EaseType::InCubic, 0.125f},
                      CurveCase{EaseType::OutCubic, 0.875f}, CurveCase{EaseType::InOutCubic, 0.5f},
                      CurveCase{EaseType::InQuart, 0.0625f}, CurveCase{EaseType::OutQuart, 0.9375f},
                      CurveCase{EaseType::InOutQuart, 0.5f}, CurveCase{EaseType::InQuint, 0.03125f},
                      CurveCase{EaseType::OutQuint, 0.96875f}, CurveCase{EaseType::InOutQuint, 0.5f},
                      CurveCase{EaseType::InExpo, 0.03125f}, CurveCase{EaseType::OutExpo, 0.96875f},
                      CurveCase{EaseType::InOutExpo, 0.5f}, CurveCase{EaseType::InCirc, 0.13397460f},
                      CurveCase{EaseType::OutCirc, 0.86602540f}, CurveCase{EaseType::InOutCirc, 0.5f},
                      // Default period 0.3 and phase 0.075 put the half-way sine at +-pi/6.
                      CurveCase{EaseType::InElastic, -0.015625f}, CurveCase{EaseType::OutElastic, 1.015625f},
                      CurveCase{EaseType::InOutElastic, 0.5f}, CurveCase{EaseType::InBack, -0.0876975f},
                      CurveCase{EaseType::OutBack, 1.0876975f}, CurveCase{EaseType::InOutBack, 0.5f},
                      CurveCase{EaseType::InBounce, 0.234375f}, CurveCase{EaseType::OutBounce, 0.765625f},
                      CurveCase{EaseType::InOutBounce, 0.5f}));

// A type outside the known curves yields 0 in both forms, even though 0 lies outside the range 10
// to 20; a caller cannot count on getting begin back.
TEST(EaseEval, UnknownTypeGivesZeroNotBegin) {
  for (int type : {-1, 31, 1000}) {
    EXPECT_EQ(Ease::Eval(static_cast<EaseType>(type), 0.5f, 1.0f, 10.0f, 20.0f), 0.0f) << type;
    EXPECT_EQ(Ease::Eval(static_cast<EaseType>(type), 0.5f, 10.0f, 20.0f), 0.0f) << type;
  }
}

TEST(EaseRecord, RemembersTypeDurationAndRange) {
  const Ease ease(EaseType::InQuad, 2.0f, 0.0f, 8.0f);
  EXPECT_EQ(ease.type, EaseType::InQuad);
  EXPECT_EQ(ease.total, 2.0f);
  EXPECT_EQ(ease.begin, 0.0f);
  EXPECT_EQ(ease.end, 8.0f);
  // Halfway through 2 seconds InQuad has covered 0.25 of the change of 8, which is 2. The next two
  // calls show that the record clamps t to its own duration.
  EXPECT_FLOAT_EQ(ease.Eval(1.0f), 2.0f);
  EXPECT_FLOAT_EQ(ease.Eval(5.0f), 8.0f);
  EXPECT_FLOAT_EQ(ease.Eval(-1.0f), 0.0f);
}

}  // namespace
}  // namespace vellura::Easing
