// How the desktop window holds the requested frame rate (the platform library
// builds with the window build only, as do the GL tests beside this one).
#if VELLURA_TEST_GL

#include <gtest/gtest.h>

#include "engine/platform/FramePacing.h"

namespace vellura::test {
namespace {

struct PacingCase {
  bool vsync;
  int refresh_hz;
  int target_fps;
  FramePacing expected;
};

class FramePacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacingTest, EvenFramesAtOrAboveTheRequest) {
  const PacingCase& c = GetParam();
  EXPECT_EQ(FramePacing::For(c.vsync, c.refresh_hz, c.target_fps), c.expected)
      << c.refresh_hz << " Hz for " << c.target_fps << " fps, v-sync " << c.vsync;
}

// A table, one case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Displays, FramePacingTest,
    ::testing::Values(PacingCase{true, 60, 60, {1, false}},    // every refresh
                      PacingCase{true, 120, 60, {2, false}},   // every other: 60
                      PacingCase{true, 144, 60, {2, false}},   // 72, evenly, not 60 unevenly
                      PacingCase{true, 165, 60, {2, false}},   // 82.5; every third would fall to 55
                      PacingCase{true, 240, 60, {4, false}},
                      PacingCase{true, 75, 60, {1, false}},    // faster than asked, but even
                      PacingCase{true, 50, 60, {1, false}},    // a slower display: as fast as it goes
                      PacingCase{true, 0, 60, {1, true}},      // rate unknown: sleep to the request
                      PacingCase{false, 144, 60, {0, true}},   // no v-sync: sleep to the request
                      PacingCase{true, 144, 0, {1, false}},    // no request: every refresh
                      PacingCase{false, 144, 0, {0, false}}));  // neither: as fast as it can
// clang-format on

}  // namespace
}  // namespace vellura::test

#endif  // VELLURA_TEST_GL
