// The service start-up, step by step, and what reaches the event file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/RegisterAnalytics.h"
#include "game/analytics/SocialService.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using Status = AnalyticsHelper::Status;

// Drives the start-up by hand, one Step at a time, so that the tests can state exact step counts.
// A further MakeServices call within a test replaces the world but keeps save_dir_, so both worlds
// share one folder.
class AnalyticsHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAnalyticsComponents(); }

  // A world with the two services; the analytics object may start hidden.
  void MakeServices(int social_frames, bool with_analytics = true, bool analytics_active = true) {
    // Replaces the previous world, so references into it must not be used after this call.
    world_ = test::MakeWorld(save_dir_);
    SocialService& social = world_->CreateObject("Social").AddComponent<SocialService>();
    social.init_frames_ = social_frames;
    if (with_analytics) {
      GameObject& object = world_->CreateObject("Analytics");
      // Set before the component is added, so that a hidden service begins its life under an
      // inactive object.
      object.SetActive(analytics_active);
      analytics_ = &object.AddComponent<AnalyticsService>();
    }
  }
  AnalyticsHelper& Helper() { return AnalyticsHelper::Of(*world_); }
  // One boot frame: the frame, then one start-up step, as the boot does it.
  Status Step() {
    // The frame comes first, so the services have advanced by the time UpdateInitialize looks at
    // them; the step counts in the tests rest on this order.
    world_->Frame(1.0 / 60.0);
    Helper().UpdateInitialize();
    return Helper().GetStatus();
  }
  // Gives the number of steps taken, counted from 1, or -1 if neither end state is reached within
  // the limit. A start-up that has already settled still takes one step and gives 1.
  int StepsUntilSettled(int limit = 100) {
    for (int i = 1; i <= limit; ++i) {
      const Status s = Step();
      if (s == Status::Ready || s == Status::AnalyticsError) return i;
    }
    return -1;
  }
  std::vector<nlohmann::json> EventLines() const {
    std::vector<nlohmann::json> lines;
    // If the file does not exist, the stream fails to open, the loop does not run and the result
    // is empty. A line that is not valid JSON makes parse throw, which fails the test.
    std::ifstream in(std::filesystem::path(save_dir_) / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::string save_dir_ = test::TempDir("analytics");
  std::unique_ptr<World> world_;
  Ref<AnalyticsService> analytics_;
};

// Three digits are a minimum and not a fixed width: 42 gains one zero, while 1000 is neither
// padded nor cut.
TEST(ProgressionLabel, PadsToAtLeastThreeDigits) {
  const std::pair<int, const char*> cases[] = {
      {1, "LEVEL_001"}, {7, "LEVEL_007"}, {42, "LEVEL_042"}, {999, "LEVEL_999"}, {1000, "LEVEL_1000"}};
  for (const auto& [level, label] : cases) EXPECT_EQ(AnalyticsHelper::ProgressionLabel(level), label) << level;
  // One more than a 32-bit int can hold, so the level has to be passed and printed as a wider
  // type.
  EXPECT_EQ(AnalyticsHelper::ProgressionLabel(2147483648LL), "LEVEL_2147483648");
}

// Step 3 enters AnalyticsInitStep2, steps 4 to 6 stay there and step 7 leaves it. The service must
// become initialised on the same step as the status turns Ready, neither earlier nor later.
TEST_F(AnalyticsHelperTest, StartUpWalksItsStatesOneStepEach) {
  MakeServices(0);
  Helper().StartInitialize();
  ASSERT_EQ(Helper().GetStatus(), Status::SocialInit);
  const Status expected[] = {Status::SocialInitWait,
                             Status::AnalyticsInit,
                             Status::AnalyticsInitStep2,
                             Status::AnalyticsInitStep2,
                             Status::AnalyticsInitStep2,
                             Status::AnalyticsInitStep2,
                             Status::Ready};
  for (size_t i = 0; i < std::size(expected); ++i) {
    ASSERT_EQ(Step(), expected[i]) << "step " << i + 1;
    EXPECT_EQ(analytics_->IsInitialized(), expected[i] == Status::Ready) << "step " << i + 1;
  }
  EXPECT_EQ(world_->log().CountErrors(), 0);
}

TEST_F(AnalyticsHelperTest, HiddenAnalyticsObjectIsShownAndInitialisedOnTheFourthStepAfter) {
  MakeServices(0, true, false);
  Helper().StartInitialize();
  // Two steps bring the status to AnalyticsInit without touching the hidden object; it is the
  // third that acts on it.
  Step();
  Step();
  EXPECT_FALSE(analytics_->gameObject().activeSelf());
  Step();  // AnalyticsInit: found and shown
  EXPECT_TRUE(analytics_->gameObject().activeInHierarchy());
  for (int i = 1; i <= 3; ++i) {
    Step();
    EXPECT_FALSE(analytics_->IsInitialized()) << i;
  }
  EXPECT_EQ(Step(), Status::Ready);
  EXPECT_TRUE(analytics_->IsInitialized());
}

// The formula gives 7 steps for 0 frames and also for 1, then 8 for 2 and 11 for 5: a service that
// needs no frames still costs one waiting step. Each round makes a new world, whose start-up
// begins afresh.
TEST_F(AnalyticsHelperTest, SlowSocialServiceDelaysReadyByItsFrames) {
  for (int frames : {0, 1, 2, 5}) {
    MakeServices(frames);
    Helper().StartInitialize();
    // Initialise on step 1, seen on step 1 + max(frames, 1), then five more steps.
    EXPECT_EQ(StepsUntilSettled(), 1 + std::max(frames, 1) + 5) << frames;
  }
}

// A second call must not send the start-up back to SocialInit. Two steps are done before it and
// five remain, the same seven in all as without it.
TEST_F(AnalyticsHelperTest, StartInitializeBeginsOnlyOnce) {
  MakeServices(0);
  EXPECT_EQ(Step(), Status::None) << "no step before the start-up begins";
  Helper().StartInitialize();
  Step();
  Step();
  ASSERT_EQ(Helper().GetStatus(), Status::AnalyticsInit);
  Helper().StartInitialize();
  EXPECT_EQ(Helper().GetStatus(), Status::AnalyticsInit);
  EXPECT_EQ(StepsUntilSettled(), 5);
}

// The component is looked for on step 3, and its absence is final: ten more steps neither retry
// nor log again, and an event sent afterwards is dropped without a second error.
TEST_F(AnalyticsHelperTest, MissingAnalyticsComponentEndsInErrorWithOneLine) {
  MakeServices(0, false);
  Helper().StartInitialize();
  EXPECT_EQ(StepsUntilSettled(), 3);
  EXPECT_EQ(Helper().GetStatus(), Status::AnalyticsError);
  EXPECT_EQ(world_->log().CountErrors(), 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Step(), Status::AnalyticsError);
  Helper().NotifyLevelStarted(1);
  EXPECT_EQ(world_->log().CountErrors(), 1);
  EXPECT_TRUE(EventLines().empty());
}

TEST_F(AnalyticsHelperTest, EventsBeforeReadyAreDroppedNotQueued) {
  MakeServices(0);
  Helper().NotifyLevelStarted(1);  // before the start-up begins
  Helper().StartInitialize();
  // Six steps end one short of Ready, so the failures reported in this loop all fall within the
  // start-up.
  for (int i = 0; i < 6; ++i) {
    Step();
    Helper().NotifyLevelFailed(2);  // during it
  }
  ASSERT_EQ(Step(), Status::Ready);
  EXPECT_TRUE(analytics_->events().empty());
  // Becoming ready does not create the file, so its absence also shows that none of the early
  // events was written.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(save_dir_) / "analytics.jsonl"));
  Helper().NotifyLevelCompleted(3);
  ASSERT_EQ(analytics_->events().size(), 1u);
  EXPECT_EQ(analytics_->events()[0].label, "LEVEL_003");
}

TEST_F(AnalyticsHelperTest, ReadyEventsAreWrittenOneJsonLineEachInOrder) {
  MakeServices(0);
  Helper().StartInitialize();
  ASSERT_EQ(StepsUntilSettled(), 7);
  Helper().SendProgressionEvent(ProgressionStatus::Start, 1);
  Step();
  // Two events in the same frame must keep the order in which they were sent. The file is read
  // right after them with no frame between, so each line has to be on disk once its call returns.
  Helper().SendProgressionEvent(ProgressionStatus::Complete, 1);
  Helper().SendProgressionEvent(ProgressionStatus::Fail, 42);
  const auto lines = EventLines();
  ASSERT_EQ(lines.size(), 3u);
  const std::pair<const char*, const char*> expected[] = {
      {"start", "LEVEL_001"}, {"complete", "LEVEL_001"}, {"fail", "LEVEL_042"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i]["status"], expected[i].first) << i;
    EXPECT_EQ(lines[i]["label"], expected[i].second) << i;
  }
  // Times follow the world's clock: seven start-up frames of 1/60 s precede the first event, and
  // one more frame precedes the second.
  EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 7.0 / 60.0);
  EXPECT_DOUBLE_EQ(lines[1]["time"].get<double>(), 8.0 / 60.0);
}

// The start-up takes the same seven steps as with a social service that needs no frames. The gap
// costs one error line but does not keep analytics from becoming ready.
TEST_F(AnalyticsHelperTest, MissingSocialServiceIsReportedAndNotWaitedFor) {
  world_ = test::MakeWorld(save_dir_);
  analytics_ = &world_->CreateObject("Analytics").AddComponent<AnalyticsService>();
  Helper().StartInitialize();
  EXPECT_EQ(StepsUntilSettled(), 7);
  EXPECT_EQ(Helper().GetStatus(), Status::Ready);
  EXPECT_EQ(world_->log().CountErrors(), 1);
}

// The helper's state belongs to the world passed to Of: after the first world reached Ready, the
// helper of a new one has not begun.
TEST_F(AnalyticsHelperTest, EachWorldStartsFromNone) {
  MakeServices(0);
  Helper().StartInitialize();
  ASSERT_EQ(StepsUntilSettled(), 7);
  MakeServices(0);
  EXPECT_EQ(Helper().GetStatus(), Status::None);
}

}  // namespace
}  // namespace vellura
