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
  // The case of 50 tries shows that the count levels off at one star and does not fall to zero.
  const struct { int tries, stars; } cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {50, 1}};
  for (const auto& c : cases) EXPECT_EQ(StageStars::ForTries(c.tries), c.stars) << c.tries << " tries";
}

TEST(StageStars, AHintTakesOneStarOffWhatTheTriesEarnButNeverTheLast) {
  // Three tries earn 2 stars and a hint leaves 1; four tries earn 1, which the hint cannot take,
  // so both rows for 4 expect the same.
  const struct {
    int tries;
    bool hinted;
    int stars;
  } cases[] = {{1, false, 3}, {1, true, 2}, {2, true, 1}, {3, true, 1}, {4, true, 1}, {4, false, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(StageStars::ForClear(c.tries, c.hinted), c.stars) << c.tries << " tries, hinted " << c.hinted;
}

TEST(StageStars, TheBestOfAStageNeverGoesDownAndIsKeptUnderItsOwnKey) {
  auto world = MakeWorld();
  Store& store = world->Get<Store>();
  // A stage with nothing stored reads as 0, which is less than the worst clear earns, so 0 tells a
  // stage not yet cleared.
  EXPECT_EQ(StageStars::Best(store, 4), 0);
  EXPECT_TRUE(StageStars::Record(store, 4, 2));
  EXPECT_FALSE(StageStars::Record(store, 4, 1)) << "a worse clear keeps the best";
  // An equal result returns false as well: the return value tells whether the best rose, not
  // whether the clear was valid.
  EXPECT_FALSE(StageStars::Record(store, 4, 2));
  EXPECT_EQ(StageStars::Best(store, 4), 2);
  EXPECT_TRUE(StageStars::Record(store, 4, 3));
  EXPECT_EQ(store.GetInt("Stage_Stars_5"), 3) << "stage numbers count from 1 in the key";
  EXPECT_TRUE(StageStars::Record(store, 0, 1));
  // The second argument is a number of stages, not a last index: 5 covers indices 0 to 4 and gives
  // 1 + 3, while 4 leaves index 4 out.
  EXPECT_EQ(StageStars::Total(store, 5), 4);
  EXPECT_EQ(StageStars::Total(store, 4), 1) << "only the stages of the game count";
  // Stages without stars are left out instead of being listed with 0.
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
  // Zero stars counts as damage, because a clear earns at least one; zero failures, set further
  // down, is a proper count and stays.
  store.SetInt("Stage_Stars_3", 0);
  store.SetInt("Stage_Stars_4", 2);
  store.SetInt("Ending_Shown", -1);
  store.SetInt("Stage_Fails_2", -3);
  store.SetInt("Stage_Hints_2", -1);
  store.SetInt("Stage_Fails_3", 0);
  store.SetInt("Stage_Hints_3", 12);
  store.SetInt("Somebody_Elses", 99);
  // The six are Music_Enabled, the two bad star counts, Ending_Shown and the negative failure and
  // hint counts.
  EXPECT_EQ(ProgressKeys::DropDamaged(store), 6);
  EXPECT_EQ(world->log().CountErrors(), 6);
  EXPECT_EQ(store.values(), (std::map<std::string, int>{{"Sound_Enabled", 0},
                                                        {"Somebody_Elses", 99},
                                                        {"Stage_Fails_3", 0},
                                                        {"Stage_Hints_3", 12},
                                                        {"Stage_Index", 7},
                                                        {"Stage_Stars_4", 2},
                                                        {"Symbols_Enabled", 1}}));
  EXPECT_EQ(StageStars::Best(store, 1), 0);
  EXPECT_EQ(ProgressKeys::DropDamaged(store), 0) << "a second look finds nothing";
}

// Two windows of the game share one store: the one that saves last must not
// take back the failures and hints the other counted.
TEST(ProgressKeys, FailuresAndHintsAreCountedOnDiskAndAMergeNeverLowersThem) {
  const std::string dir = TempDir("counts");
  auto first = MakeWorld(dir);
  auto second = MakeWorld(dir);
  Store& a = first->Get<Store>();
  Store& b = second->Get<Store>();
  ProgressKeys::DeclareMergeRules(a);
  ProgressKeys::DeclareMergeRules(b);
  // This store sets 1 and saves only after the other has counted to 3 and 2, so a plain overwrite
  // would take both numbers back to 1.
  b.SetInt(ProgressKeys::FailsKey(0), 1);
  b.SetInt(ProgressKeys::HintsKey(0), 1);
  // The first store is not saved by the test, so the second can learn of these counts only if
  // Count itself writes them to disk.
  for (int i = 0; i < 3; ++i) ProgressKeys::Count(a, ProgressKeys::FailsKey(0));
  ProgressKeys::Count(a, ProgressKeys::HintsKey(0));
  ProgressKeys::Count(a, ProgressKeys::HintsKey(0));
  ASSERT_TRUE(b.Save());
  // The merge keeps the larger number and does not add them up: 1 against 3 gives 3, not 4.
  EXPECT_EQ(b.GetInt("Stage_Fails_1"), 3);
  EXPECT_EQ(b.GetInt("Stage_Hints_1"), 2);
  auto later = MakeWorld(dir);
  EXPECT_EQ(later->Get<Store>().GetInt("Stage_Fails_1"), 3) << "kept for the next run";
}

}  // namespace
}  // namespace vellura::test
