// The browser canvas's pixel ratio: capped at 2, lowered while frames run long.
// Plain C++, built with the platform library, which builds with the window build only.
#if VELLURA_TEST_GL

#include <gtest/gtest.h>

#include "engine/platform/PixelRatioCap.h"

namespace vellura::test {
namespace {

double Frames(PixelRatioCap& cap, int n, double seconds) {
  double answer = cap.cap();
  for (int i = 0; i < n; ++i) answer = cap.AfterFrame(seconds);
  return answer;
}

TEST(PixelRatioCap, CapsTheDeviceRatioAtTwo) {
  const PixelRatioCap cap;
  EXPECT_DOUBLE_EQ(cap.Apply(3.0), 2.0);
  EXPECT_DOUBLE_EQ(cap.Apply(2.625), 2.0);
  EXPECT_DOUBLE_EQ(cap.Apply(1.5), 1.5);
  EXPECT_DOUBLE_EQ(cap.Apply(1.0), 1.0);
}

TEST(PixelRatioCap, LowersAStepForEachSlowWindowDownToOne) {
  PixelRatioCap cap;
  const int w = PixelRatioCap::kWindow;
  EXPECT_DOUBLE_EQ(Frames(cap, 10 * w, 1.0 / 60.0), 2.0) << "a game at 60 keeps its pixels";
  EXPECT_DOUBLE_EQ(Frames(cap, w - 1, 1.0 / 30.0), 2.0) << "judged over a whole window";
  EXPECT_DOUBLE_EQ(Frames(cap, 1, 1.0 / 30.0), 1.75);
  EXPECT_DOUBLE_EQ(Frames(cap, w, 1.0 / 30.0), 1.5);
  EXPECT_DOUBLE_EQ(Frames(cap, 10 * w, 1.0 / 10.0), 1.0) << "never below one";
  EXPECT_DOUBLE_EQ(Frames(cap, 10 * w, 1.0 / 60.0), 1.0) << "and never raised again";
  EXPECT_DOUBLE_EQ(cap.Apply(3.0), 1.0);
}

TEST(PixelRatioCap, AStallOrAFewLongFramesDoNotLowerIt) {
  PixelRatioCap cap;
  const int w = PixelRatioCap::kWindow;
  // A hidden tab: one frame of seconds between quick ones.
  EXPECT_DOUBLE_EQ(Frames(cap, w / 2, 1.0 / 60.0), 2.0);
  EXPECT_DOUBLE_EQ(Frames(cap, 1, 3.0), 2.0);
  EXPECT_DOUBLE_EQ(Frames(cap, w, 1.0 / 60.0), 2.0);
  // A few hitches of 50 ms in a window at 60: the average stays quick.
  for (int i = 0; i < 5 * w; ++i) cap.AfterFrame(i % 20 == 0 ? 0.05 : 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(cap.cap(), 2.0);
}

}  // namespace
}  // namespace vellura::test

#endif  // VELLURA_TEST_GL
