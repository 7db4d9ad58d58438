// What one line point costs on the heap: bytes allocated per copied point, counted
// by the replaced operator new and as malloc counts what it has handed out (its
// chunk headers and the pools' unused slab space included), and the blocks a
// single copy keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <numeric>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/PointScene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace vellura {
namespace {

constexpr int kWarmUp = 16;  // the render list and the handle table exist already

// The blocks kept by copying one point: the smallest of a few copies, so a
// container of the line or the world that happens to grow is not charged to it.
std::vector<size_t> OwnBlocks(PointScene& scene) {
  std::vector<size_t> best;
  size_t best_sum = SIZE_MAX;
  for (int i = 0; i < 8; ++i) {
    AllocationCounter::StartTrace();
    scene.CopyPoints(1);
    std::vector<size_t> kept = AllocationCounter::StopTrace();
    const size_t sum = std::accumulate(kept.begin(), kept.end(), size_t{0});
    if (sum < best_sum) {
      best_sum = sum;
      best = kept;
    }
  }
  return best;
}

// What malloc has handed out and not had back: small chunks and mapped ones.
int64_t MallocInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}

std::string Listed(const std::vector<size_t>& sizes) {
  std::string text;
  for (size_t s : sizes) {
    if (!text.empty()) text += '+';
    text += std::to_string(s);
  }
  return text;
}

void BM_PointBytes(benchmark::State& state) {
  const int64_t count = state.range(0);
  double per_point = 0.0, malloc_per_point = 0.0, blocks_per_point = 0.0;
  std::vector<size_t> own;
  for (auto _ : state) {
    PointScene scene;
    scene.CopyPoints(kWarmUp);
    const AllocationCounter::Totals before = AllocationCounter::Live();
    const int64_t malloc_before = MallocInUse();
    scene.CopyPoints(count);
    const int64_t malloc_after = MallocInUse();
    const AllocationCounter::Totals after = AllocationCounter::Live();
    per_point = static_cast<double>(after.bytes - before.bytes) / static_cast<double>(count);
    malloc_per_point = static_cast<double>(malloc_after - malloc_before) / static_cast<double>(count);
    blocks_per_point = static_cast<double>(after.blocks - before.blocks) / static_cast<double>(count);
    own = OwnBlocks(scene);
  }
  state.counters["bytes_per_point"] = per_point;
  state.counters["malloc_bytes_per_point"] = malloc_per_point;
  state.counters["blocks_per_point"] = blocks_per_point;
  state.counters["own_bytes"] = static_cast<double>(std::accumulate(own.begin(), own.end(), size_t{0}));
  state.counters["sizeof_GameObject"] = sizeof(GameObject);
  state.counters["sizeof_MeshFilter"] = sizeof(MeshFilter);
  state.counters["sizeof_MeshRenderer"] = sizeof(MeshRenderer);
  // Pool blocks are cut from slabs, so a copy may keep no heap block of its own.
  state.SetLabel(own.empty() ? "one copy keeps no heap block of its own" : "one copy keeps " + Listed(own) + " bytes");
}
BENCHMARK(BM_PointBytes)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellura
