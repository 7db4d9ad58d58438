#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "tests/engine/math/RotationExpect.h"

namespace vellura {
namespace {

using math_test::NearVec;

TEST(VectorNormalized, ShortVectorsBecomeZeroInsteadOfNaN) {
  EXPECT_TRUE(NearVec(vec::Normalized({0.0f, 3.0f, 4.0f}), {0.0f, 0.6f, 0.8f}, 1e-6f));
  EXPECT_TRUE(NearVec(vec::Normalized({2e-5f, 0.0f, 0.0f}), vec::kRight, 1e-6f));
  EXPECT_EQ(vec::Normalized({1e-5f, 0.0f, 0.0f}), vec::kZero);
  EXPECT_EQ(vec::Normalized(vec::kZero), vec::kZero);
}

TEST(VectorCross, FollowsTheLeftHandedAxes) {
  // up x forward = right: the side of a heading is found this way.
  EXPECT_TRUE(NearVec(vec::Cross(vec::kUp, vec::kForward), vec::kRight, 0.0f));
  EXPECT_TRUE(NearVec(vec::Cross(vec::kForward, vec::kRight), vec::kUp, 0.0f));
}

}  // namespace
}  // namespace vellura
