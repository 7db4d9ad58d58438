// The stars rule, the best kept per stage, and the store keys a damaged or
// edited store may hold.
#include "game/progress/StageStars.h"

#include <gtest/gtest.h>

#include "engine/io/Store.h"
#include "game/common/ProgressKeys.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

TEST(StageStars, TriesGiveStarsByTheRuleTheResultScreenShows) {
  const struct { int tries, stars; } cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {50, 1}};
  for (const auto& c : cases) EXPECT_EQ(StageStars::ForTries(c.tries), c.stars) << c.tries << " tries";
}

TEST(StageStars, TheBestOfAStageNeverGoesDownAndIsKeptUnderItsOwnKey) {
  auto world = MakeWorld();
  Store& store = world->Get<Store>();
  EXPECT_EQ(StageStars::Best(store, 4), 0);
  EXPECT_TRUE(StageStars::Record(store, 4, 2));
  EXPECT_FALSE(StageStars::Record(store, 4, 1)) << "a worse clear keeps the best";
  EXPECT_FALSE(StageStars::Record(store, 4, 2));
  EXPECT_EQ(StageStars::Best(store, 4), 2);
  EXPECT_TRUE(StageStars::Record(store, 4, 3));
  EXPECT_EQ(store.GetInt("Stage_Stars_5"), 3) << "stage numbers count from 1 in the key";
  EXPECT_TRUE(StageStars::Record(store, 0, 1));
  EXPECT_EQ(StageStars::Total(store, 5), 4);
  EXPECT_EQ(StageStars::Total(store, 4), 1) << "only the stages of the game count";
  EXPECT_EQ(StageStars::ToJson(store, 10), (nlohmann::json{{"1", 1}, {"5", 3}}));
}

TEST(ProgressKeys, ValuesTheGameNeverWritesAreDroppedOneLineEachAndNothingElse) {
  auto world = MakeWorld();
  Store& store = world->Get<Store>();
  store.SetInt("Stage_Index", 7);
  store.SetInt("Sound_Enabled", 0);
  store.SetInt("Music_Enabled", 5);
  store.SetInt("Symbols_Enabled", 1);
  store.SetInt("Stage_Stars_2", 9);
  store.SetInt("Stage_Stars_3", 0);
  store.SetInt("Stage_Stars_4", 2);
  store.SetInt("Ending_Shown", -1);
  store.SetInt("Somebody_Elses", 99);
  EXPECT_EQ(ProgressKeys::DropDamaged(store), 4);
  EXPECT_EQ(world->log().CountErrors(), 4);
  EXPECT_EQ(store.values(), (std::map<std::string, int>{{"Sound_Enabled", 0},
                                                        {"Somebody_Elses", 99},
                                                        {"Stage_Index", 7},
                                                        {"Stage_Stars_4", 2},
                                                        {"Symbols_Enabled", 1}}));
  EXPECT_EQ(StageStars::Best(store, 1), 0);
  EXPECT_EQ(ProgressKeys::DropDamaged(store), 0) << "a second look finds nothing";
}

}  // namespace
}  // namespace vellura::test
