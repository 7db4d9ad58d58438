#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "engine/physics/PairKeySet.h"

namespace vellura::test {
namespace {

// Against std::set, through growth from empty, wiping for the next pass and
// dropping keys, with keys that crowd the same few slots as well as scattered ones.
TEST(PairKeySetTest, HoldsExactlyTheKeysPutInAcrossGrowthClearsAndErasures) {
  std::mt19937_64 rng(3);
  PairKeySet set;
  std::set<uint64_t> want;
  auto agree = [&](const char* when) {
    ASSERT_EQ(set.size(), want.size()) << when;
    for (uint64_t k : want) ASSERT_TRUE(set.Contains(k)) << when << " lost " << k;
    for (int i = 0; i < 2000; ++i) {
      const uint64_t probe = rng() | 1;
      ASSERT_EQ(set.Contains(probe), want.count(probe) == 1) << when;
    }
  };
  EXPECT_FALSE(set.Contains(42));
  for (int pass = 0; pass < 3; ++pass) {
    set.Clear(pass * 50);
    want.clear();
    for (uint64_t first = 1; first <= 40; ++first) {
      for (uint64_t second = first + 1; second <= first + 30; ++second) {
        const uint64_t key = (rng() % 3 == 0) ? rng() | 1 : first << 32 | second;
        if (!want.insert(key).second) continue;
        set.Insert(key);
      }
    }
    agree("after inserting");
    const auto odd_first = [](uint64_t key) { return (key >> 32) % 2 == 1; };
    set.EraseIf(odd_first);
    std::erase_if(want, odd_first);
    agree("after erasing");
  }
}

}  // namespace
}  // namespace vellura::test
