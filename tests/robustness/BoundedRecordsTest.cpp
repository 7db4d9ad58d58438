// What a long session keeps in memory of what happened stays bounded: the
// analytics events (the soak found them kept for ever, one more for every stage
// started, cleared or failed). The event file still gets every one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/RegisterAnalytics.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

std::string Label(size_t i) { return "LEVEL_" + std::to_string(i); }

TEST(BoundedRecordsTest, AnalyticsKeepsTheLatestEventsInMemoryAndEveryOneInItsFile) {
  RegisterAnalyticsComponents();
  const std::string dir = TempDir("bounded-analytics");
  std::unique_ptr<World> world = MakeWorld(dir);
  AnalyticsService& service = world->CreateObject("Analytics").AddComponent<AnalyticsService>();
  service.Initialize();
  const size_t sent = AnalyticsService::kMaxEvents * 3 + 7;
  for (size_t i = 0; i < sent; ++i) service.AddProgressionEvent(ProgressionStatus::Start, Label(i));

  ASSERT_EQ(service.events().size(), AnalyticsService::kMaxEvents);
  EXPECT_EQ(service.events().front().label, Label(sent - AnalyticsService::kMaxEvents));
  EXPECT_EQ(service.events().back().label, Label(sent - 1));
  std::ifstream file(service.EventFilePath());
  size_t lines = 0;
  for (std::string line; std::getline(file, line);) ++lines;
  EXPECT_EQ(lines, sent);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vellura::test
