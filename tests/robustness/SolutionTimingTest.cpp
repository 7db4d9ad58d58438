// A reference solution must clear its stage however a finger draws it: faster or
// slower than the stage validator's finger, and starting on any frame of the
// five-steps-in-six-frames cycle of fixed steps (which moves where the points of
// a line fall). Stage 28 sends its second green helicopter round a loop so that
// the purple one, on its pre-drawn line, passes first; with the loop drawn too
// tight, the helicopter cut it short and met the purple one on two of the six
// frames at a quarter of a unit a frame.
#include <gtest/gtest.h>

#include <string>

#include "tests/robustness/HeadlessPlayer.h"

namespace vellura::test {
namespace {

constexpr int kFixedStepCycle = 6;  // frames of 1/60 s to five fixed steps of 0.02 s

struct Timing {
  int stage;
  float finger_step;  // world units a frame
};

class SolutionTimingTest : public ::testing::TestWithParam<Timing> {};

TEST_P(SolutionTimingTest, TheReferenceSolutionClearsOnEveryFrameOfTheCycle) {
  const Timing t = GetParam();
  for (int phase = 0; phase < kFixedStepCycle; ++phase) {
    HeadlessPlayer::Options options;
    options.stored_stage_index = t.stage;
    options.finger_step = t.finger_step;
    HeadlessPlayer p(options);
    ASSERT_TRUE(p.Until([&] { return p.Ready(); }, 1500)) << p.ModeName() << p.Errors();
    p.Frames(phase);
    for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
    p.Until([&] { return p.Mode() == GameMode::STATE::SUCCESS || p.Mode() == GameMode::STATE::FAIL; }, 3600);
    EXPECT_EQ(p.ModeName(), "SUCCESS") << "stage " << t.stage << ", drawn " << phase << " frames late";
    EXPECT_EQ(p.world().log().CountErrors(), 0) << p.Errors();
  }
}

INSTANTIATE_TEST_SUITE_P(Stage28, SolutionTimingTest,
                         ::testing::Values(Timing{27, 0.15f}, Timing{27, 0.2f}, Timing{27, 0.25f}, Timing{27, 0.3f}),
                         [](const ::testing::TestParamInfo<Timing>& info) {
                           return "Step" + std::to_string(static_cast<int>(info.param.finger_step * 100 + 0.5f));
                         });

}  // namespace
}  // namespace vellura::test
