// What the browser's loop reads of the game's display requests: how often it
// runs the game for the requested frame rate, from the refresh rate it measures,
// and the orientation it asks the browser to lock. Plain C++, built with the
// platform library, which builds with the window build only.
#if VELLURA_TEST_GL

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/OrientationLock.h"
#include "engine/platform/RefreshPacer.h"

namespace vellura::test {
namespace {

// Feeds `calls` loop calls on a display of `hz`, each `refreshes` refreshes after
// the one before (every third one late by a stall of `stall` seconds); returns
// the last answer.
int Calls(RefreshPacer& pacer, int calls, double hz, int refreshes, int target_fps, double stall = 0.0) {
  int answer = 0;
  for (int i = 0; i < calls; ++i) answer = pacer.AfterCall(refreshes / hz + (i % 3 == 2 ? stall : 0.0), target_fps);
  return answer;
}

struct DisplayCase {
  double hz;
  int target_fps;
  int refreshes_per_frame;
  int measured_hz;
};

TEST(RefreshPacer, RunsTheGameEveryNthRefreshOnceTheRateIsMeasured) {
  // clang-format off
  const DisplayCase cases[] = {
      {60.0, 60, 1, 60},
      {120.0, 60, 2, 120},    // every other refresh: 60 a second
      {144.0, 60, 2, 144},    // 72, evenly, not 60 unevenly
      {240.0, 60, 4, 240},
      {119.88, 60, 2, 120},
      {90.0, 60, 1, 90},      // faster than asked, but even
      {120.0, -1, 1, 120},    // no request: every refresh
      {120.0, 30, 4, 120},
  };
  // clang-format on
  for (const DisplayCase& c : cases) {
    RefreshPacer pacer;
    EXPECT_EQ(Calls(pacer, RefreshPacer::kWindow - 1, c.hz, 1, c.target_fps), 1) << c.hz << ": not measured yet";
    EXPECT_EQ(Calls(pacer, 1, c.hz, 1, c.target_fps), c.refreshes_per_frame) << c.hz << " Hz for " << c.target_fps;
    EXPECT_EQ(pacer.refreshHz(), c.measured_hz) << c.hz;
  }
}

TEST(RefreshPacer, KeepsTheDisplayRateWhileSkippingAndThroughStalls) {
  RefreshPacer pacer;
  ASSERT_EQ(Calls(pacer, RefreshPacer::kWindow, 120.0, 1, 60), 2);
  // Now called every other refresh, with a stall of 50 ms every third call.
  EXPECT_EQ(Calls(pacer, 3 * RefreshPacer::kWindow, 120.0, 2, 60, 0.05), 2);
  EXPECT_EQ(pacer.refreshHz(), 120);
  // The game asks for no rate: every refresh again, at once.
  EXPECT_EQ(pacer.AfterCall(2 / 120.0, 0), 1);
}

TEST(RefreshPacer, AGameSlowerThanItsDisplayKeepsEveryRefresh) {
  RefreshPacer pacer;
  // Each frame takes three refreshes of a 120 Hz display: 40 a second measured.
  EXPECT_EQ(Calls(pacer, 2 * RefreshPacer::kWindow, 120.0, 3, 60), 1);
  EXPECT_EQ(pacer.refreshHz(), 40);
}

TEST(OrientationLock, NamesTheLockTypesOfTheBrowser) {
  EXPECT_EQ(std::string(OrientationLock::For(ScreenOrientation::kPortrait)), "portrait");
  EXPECT_EQ(std::string(OrientationLock::For(ScreenOrientation::kLandscape)), "landscape");
  EXPECT_EQ(std::string(OrientationLock::For(ScreenOrientation::kAny)), "any");
}

}  // namespace
}  // namespace vellura::test

#endif  // VELLURA_TEST_GL
