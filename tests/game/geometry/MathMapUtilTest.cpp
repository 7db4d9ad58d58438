/*
 * Checks linear mapping between float ranges, including inputs outside the source range, a source
 * range that runs downwards and one of zero width.
 */
#include <gtest/gtest.h>

#include "game/geometry/MathMapUtil.h"

namespace vellura {
namespace {

TEST(MathMapUtil, MapsBetweenRanges) {
  EXPECT_FLOAT_EQ(MathMapUtil::Map(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
  EXPECT_FLOAT_EQ(MathMapUtil::Map(12.0f, 0.0f, 10.0f, 100.0f, 200.0f), 220.0f);  // not clamped
  // The source runs from 10 down to 0, so 2 lies (2 - 10) / (0 - 10) = 0.8 of the way along it.
  EXPECT_FLOAT_EQ(MathMapUtil::Map(2.0f, 10.0f, 0.0f, 0.0f, 1.0f), 0.8f);
  EXPECT_FLOAT_EQ(MathMapUtil::Normalize(15.0f, 0.0f, 10.0f), 1.5f);
  EXPECT_FLOAT_EQ(MathMapUtil::Normalize(-5.0f, 0.0f, 10.0f), -0.5f);
  EXPECT_FLOAT_EQ(MathMapUtil::Standardization(0.25f, 10.0f, 30.0f), 15.0f);
  EXPECT_FLOAT_EQ(MathMapUtil::Standardization(MathMapUtil::Normalize(7.0f, 4.0f, 16.0f), 4.0f, 16.0f), 7.0f);
}

TEST(MathMapUtil, EmptySourceRangeGivesTheLowEndInsteadOfDividingByZero) {
  EXPECT_EQ(MathMapUtil::Normalize(5.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(MathMapUtil::Map(5.0f, 3.0f, 3.0f, 100.0f, 200.0f), 100.0f);
}

}  // namespace
}  // namespace vellura
