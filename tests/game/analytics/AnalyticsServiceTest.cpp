// The analytics service's own record: where it writes and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/RegisterAnalytics.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// Uses the service directly, without the start-up helper, so the tests call Initialize themselves
// at the moment they need.
class AnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAnalyticsComponents(); }
  // Each call replaces world_ and with it the log, so error counts start again and a service from
  // an earlier call must not be used any more.
  AnalyticsService& Make(const std::string& save_dir) {
    world_ = test::MakeWorld(save_dir);
    return world_->CreateObject("Analytics").AddComponent<AnalyticsService>();
  }
  std::unique_ptr<World> world_;
};

// A refused event leaves no trace but the error: it is neither kept in memory nor written to a
// file.
TEST_F(AnalyticsServiceTest, EventBeforeInitializeIsRefusedWithAnError) {
  const std::string dir = test::TempDir("analytics-service");
  AnalyticsService& service = Make(dir);
  service.AddProgressionEvent(ProgressionStatus::Start, "LEVEL_001");
  EXPECT_TRUE(service.events().empty());
  EXPECT_EQ(world_->log().CountErrors(), 1);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "analytics.jsonl"));
}

TEST_F(AnalyticsServiceTest, FileNameFromTheSceneIsUsedAndMustBePlain) {
  const std::string dir = test::TempDir("analytics-service");
  AnalyticsService& service = Make(dir);
  // The name is set before Initialize, which is where a bad one is reported.
  service.file_name_ = "events.jsonl";
  service.Initialize();
  service.AddProgressionEvent(ProgressionStatus::Fail, "LEVEL_002");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "events.jsonl"));

  // A name that leads out of the save folder costs the file but not the service: it logs one
  // error, still takes events and writes nothing beside the folder.
  AnalyticsService& bad = Make(dir);
  bad.file_name_ = "../outside.jsonl";
  bad.Initialize();
  EXPECT_EQ(world_->log().CountErrors(), 1);
  bad.AddProgressionEvent(ProgressionStatus::Fail, "LEVEL_002");
  EXPECT_EQ(bad.events().size(), 1u) << "kept in memory";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "outside.jsonl"));
}

TEST_F(AnalyticsServiceTest, SaveFolderIsMadeWhenItDoesNotExistYet) {
  // Two levels are missing, so creating just the last folder would not be enough.
  const std::string dir = test::TempDir("analytics-service") + "/not/yet";
  AnalyticsService& service = Make(dir);
  service.Initialize();
  service.AddProgressionEvent(ProgressionStatus::Start, "LEVEL_001");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "analytics.jsonl"));
  EXPECT_EQ(world_->log().CountErrors(), 0);
}

// On Linux no folder can be made under /proc, even by root, so writing is bound to fail. Three
// events give one error in all, so a lasting fault does not fill the log, and memory still holds
// all three.
TEST_F(AnalyticsServiceTest, UnwritableFolderIsReportedOnceAndTheEventsKept) {
  AnalyticsService& service = Make("/proc/no-such-dir");
  service.Initialize();
  for (int i = 0; i < 3; ++i) service.AddProgressionEvent(ProgressionStatus::Start, "LEVEL_001");
  EXPECT_EQ(service.events().size(), 3u);
  EXPECT_EQ(world_->log().CountErrors(), 1);
}

// Having no save folder is a valid setup and not a fault: unlike the unwritable folder above, it
// logs no error, and events() still collects what is sent.
TEST_F(AnalyticsServiceTest, WorldWithoutSaveFolderKeepsEventsInMemoryQuietly) {
  AnalyticsService& service = Make("");
  service.Initialize();
  service.AddProgressionEvent(ProgressionStatus::Complete, "LEVEL_010");
  EXPECT_EQ(service.events().size(), 1u);
  EXPECT_EQ(service.EventFilePath(), "");
  EXPECT_EQ(world_->log().CountErrors(), 0);
}

}  // namespace
}  // namespace vellura
