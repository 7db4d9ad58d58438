// The soak, bounded for the test run; VELLURA_SOAK_FRAMES sets its length
// (tools/soak.sh runs the full 200,000 frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/robustness/MemoryProbe.h"
#include "tests/robustness/Soak.h"

namespace vellura::test {
namespace {

constexpr int64_t kBoundedRun = 20000;
constexpr size_t kKiB = 1024;
// While the game's bounded records (what was heard, the analytics events) fill
// and its containers reach the size of the largest stage, the heap at a stage's
// start may rise by this much from the stage's second pass on, however long the run.
constexpr size_t kFillingSlack = 64 * kKiB;
// Once the records are full nothing grows: this is allocator rounding.
constexpr size_t kFullSlack = 4 * kKiB;
constexpr size_t kResidentSlack = 1024 * kKiB;
// A world gone leaves this much at most (the report's own lines, first-use caches).
constexpr size_t kWorldSlack = 16 * kKiB;

int64_t SoakFrames() {
  const char* frames = std::getenv("VELLURA_SOAK_FRAMES");
  return frames != nullptr ? std::atoll(frames) : kBoundedRun;
}

std::string Name(const StageHistory& h) {
  return "world " + std::to_string(h.world) + " (" + h.kind + "), stage " + std::to_string(h.stage);
}

const SoakSample* FirstWithRecordsFull(const StageHistory& h) {
  auto it = std::find_if(h.passes.begin(), h.passes.end(), [](const SoakSample* s) { return s->records_full; });
  return it != h.passes.end() ? *it : nullptr;
}

void ExpectNoGrowth(const StageHistory& h) {
  for (const std::string& c : h.changed) ADD_FAILURE() << Name(h) << " holds other counts: " << c;
  const SoakSample& last = *h.passes.back();
  if (h.passes.size() >= 3) {
    EXPECT_LE(last.heap, h.passes[1]->heap + kFillingSlack) << Name(h) << ": heap from the second pass to the last";
  }
  if (const SoakSample* full = FirstWithRecordsFull(h)) {
    EXPECT_LE(last.heap, full->heap + kFullSlack) << Name(h) << ": heap since the records are full";
    if (MemoryProbe::ResidentIsMeaningful()) {
      EXPECT_LE(last.resident, full->resident + kResidentSlack) << Name(h) << ": resident since the records are full";
    }
  }
}

TEST(SoakTest, LongPlayHoldsNoMoreAtTheStartOfEachStage) {
  const SoakReport r = Soak(SoakFrames()).Run();
  std::cout << r.Table();
  for (const std::string& s : r.stuck) ADD_FAILURE() << s;
  for (const std::string& e : r.errors) ADD_FAILURE() << e;
  EXPECT_GE(r.frames, SoakFrames());
  for (const char* what :
       {"cleared", "crashed", "ran out of line", "failure screen tapped", "restarted", "developer games", "menu key"})
    EXPECT_GT(r.played.at(what), 0) << what;
  EXPECT_GE(r.played.at("replays"), 2);

  for (const StageHistory& h : r.Histories()) ExpectNoGrowth(h);

  // Every replay is the same world: each holds what the first held and leaves what it left.
  const SoakSample* first_replay = nullptr;
  for (const SoakSample& s : r.samples) {
    if (s.kind != "replay") continue;
    if (first_replay == nullptr) first_replay = &s;
    EXPECT_EQ(s.objects, first_replay->objects) << "replay world " << s.world;
    EXPECT_EQ(s.handles, first_replay->handles) << "replay world " << s.world;
    EXPECT_LE(s.heap, first_replay->heap + kFullSlack) << "replay world " << s.world;
  }
  ASSERT_FALSE(r.world_ends.empty());
  for (const SoakReport::WorldEnd& w : r.world_ends)
    EXPECT_LE(w.heap, r.world_ends.front().heap + kWorldSlack) << "world " << w.world << " (" << w.kind << ") gone";
}

}  // namespace
}  // namespace vellura::test
