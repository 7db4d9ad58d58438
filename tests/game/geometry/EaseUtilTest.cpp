// The one-by-one curves: values worked out by hand, extrapolation, and the
// shape parameters that Ease::Eval never passes.
#include <gtest/gtest.h>

#include "game/geometry/EaseUtil.h"

namespace vellura::Easing {
namespace {

TEST(EaseUtil, KnownValues) {
  EXPECT_NEAR(EaseUtil::EaseOutBounce(0.5f, 1.0f, 0.0f, 1.0f), 0.765625f, 1e-6f);
  EXPECT_NEAR(EaseUtil::EaseInBack(0.5f, 1.0f, 0.0f, 1.0f), -0.0876975f, 1e-6f);
  EXPECT_NEAR(EaseUtil::EaseInExpo(0.5f, 1.0f, 0.0f, 10.0f), 0.3125f, 1e-6f);
  EXPECT_NEAR(EaseUtil::EaseInOutBack(0.25f, 1.0f, 0.0f, 1.0f), -0.09968184f, 1e-6f);
  EXPECT_NEAR(EaseUtil::EaseInOutElastic(0.25f, 1.0f, 0.0f, 1.0f), 0.01196944f, 1e-6f);
}

TEST(EaseUtil, ExpoEndsAreExact) {
  // 0.7 - 0.1 + 0.1 is not 0.7 in floats: the ends are returned, not computed.
  EXPECT_EQ(EaseUtil::EaseInExpo(0.0f, 1.0f, 0.1f, 0.7f), 0.1f);
  EXPECT_EQ(EaseUtil::EaseInExpo(-1.0f, 1.0f, 0.1f, 0.7f), 0.1f);
  EXPECT_EQ(EaseUtil::EaseOutExpo(1.0f, 1.0f, 0.1f, 0.7f), 0.7f);
  EXPECT_EQ(EaseUtil::EaseOutExpo(3.0f, 1.0f, 0.1f, 0.7f), 0.7f);
  EXPECT_EQ(EaseUtil::EaseInOutExpo(0.0f, 2.0f, 0.1f, 0.7f), 0.1f);
  EXPECT_EQ(EaseUtil::EaseInOutExpo(2.0f, 2.0f, 0.1f, 0.7f), 0.7f);
}

TEST(EaseUtil, DoesNotClampT) {
  EXPECT_FLOAT_EQ(EaseUtil::EaseLinear(2.0f, 1.0f, 0.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(EaseUtil::EaseLinear(-1.0f, 1.0f, 0.0f, 10.0f), -10.0f);
  EXPECT_FLOAT_EQ(EaseUtil::EaseInQuad(2.0f, 1.0f, 0.0f, 10.0f), 40.0f);
  EXPECT_FLOAT_EQ(EaseUtil::EaseInCubic(-1.0f, 1.0f, 0.0f, 10.0f), -10.0f);
}

struct BounceCase {
  float x;
  float expected;
};

class OutBounceArcs : public ::testing::TestWithParam<BounceCase> {};

TEST_P(OutBounceArcs, FollowsEachParabola) {
  EXPECT_NEAR(EaseUtil::EaseOutBounce(GetParam().x, 1.0f, 0.0f, 1.0f), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(EaseUtil, OutBounceArcs,
                         ::testing::Values(BounceCase{0.2f, 0.3025f}, BounceCase{0.5f, 0.765625f},
                                           BounceCase{0.8f, 0.94f}, BounceCase{0.95f, 0.98453125f},
                                           // Every arc touches the end value where it meets the next.
                                           BounceCase{1.0f / 2.75f, 1.0f}, BounceCase{2.0f / 2.75f, 1.0f},
                                           BounceCase{2.5f / 2.75f, 1.0f}, BounceCase{1.0f, 1.0f}));

TEST(EaseUtil, InBouncesMirrorTheOutBounce) {
  EXPECT_NEAR(EaseUtil::EaseInBounce(0.2f, 1.0f, 0.0f, 1.0f), 0.06f, 1e-5f);
  EXPECT_NEAR(EaseUtil::EaseInOutBounce(0.25f, 1.0f, 0.0f, 1.0f), 0.1171875f, 1e-5f);
  EXPECT_NEAR(EaseUtil::EaseInOutBounce(0.75f, 1.0f, 0.0f, 1.0f), 0.8828125f, 1e-5f);
  EXPECT_NEAR(EaseUtil::EaseInBounce(1.0f, 2.0f, 5.0f, 9.0f), 5.0f + 4.0f * 0.234375f, 1e-5f);
}

TEST(EaseUtil, BackOvershootIsAParameter) {
  // No overshoot: plain cubic in, and its mirror out.
  EXPECT_NEAR(EaseUtil::EaseInBack(0.5f, 1.0f, 0.0f, 1.0f, 0.0f), 0.125f, 1e-6f);
  EXPECT_NEAR(EaseUtil::EaseOutBack(0.5f, 1.0f, 0.0f, 1.0f, 0.0f), 0.875f, 1e-6f);
  EXPECT_LT(EaseUtil::EaseInBack(0.2f, 1.0f, 0.0f, 1.0f, 3.0f), EaseUtil::EaseInBack(0.2f, 1.0f, 0.0f, 1.0f));
}

TEST(EaseUtil, ElasticAmplitudeAndPeriod) {
  // a = 2 over a change of 1 shifts the phase by asin(1/2): sines land on 5pi/6 and -7pi/6.
  EXPECT_NEAR(EaseUtil::EaseOutElastic(0.25f, 1.0f, 0.0f, 1.0f, 2.0f, 0.5f), 1.1767767f, 1e-5f);
  EXPECT_NEAR(EaseUtil::EaseInElastic(0.75f, 1.0f, 0.0f, 1.0f, 2.0f, 0.5f), -0.1767767f, 1e-5f);
  // An amplitude below the change is replaced by the change; a period of 0 by the default.
  EXPECT_FLOAT_EQ(EaseUtil::EaseOutElastic(0.4f, 1.0f, 0.0f, 1.0f, 0.5f, 0.0f),
                  EaseUtil::EaseOutElastic(0.4f, 1.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(EaseUtil::EaseInElastic(0.4f, 2.0f, 0.0f, 1.0f, 0.0f, 0.6f),
                  EaseUtil::EaseInElastic(0.4f, 2.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(EaseUtil::EaseInOutElastic(0.4f, 2.0f, 0.0f, 1.0f, 0.0f, 0.9f),
                  EaseUtil::EaseInOutElastic(0.4f, 2.0f, 0.0f, 1.0f));
}

TEST(EaseUtil, ElasticEndsAreTheRange) {
  for (float a : {0.0f, 3.0f}) {
    EXPECT_EQ(EaseUtil::EaseInElastic(0.0f, 2.0f, 4.0f, 6.0f, a), 4.0f);
    EXPECT_EQ(EaseUtil::EaseOutElastic(0.0f, 2.0f, 4.0f, 6.0f, a), 4.0f);
    EXPECT_EQ(EaseUtil::EaseInOutElastic(0.0f, 2.0f, 4.0f, 6.0f, a), 4.0f);
    EXPECT_EQ(EaseUtil::EaseInElastic(2.0f, 2.0f, 4.0f, 6.0f, a), 6.0f);
    EXPECT_EQ(EaseUtil::EaseOutElastic(2.0f, 2.0f, 4.0f, 6.0f, a), 6.0f);
    EXPECT_EQ(EaseUtil::EaseInOutElastic(2.0f, 2.0f, 4.0f, 6.0f, a), 6.0f);
  }
}

}  // namespace
}  // namespace vellura::Easing
