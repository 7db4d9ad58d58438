// Gathering the draw list of still lines (bench/StillLines.h). An iteration is
// one frame's gather; the counter ns_per_point is the cost a still point adds to
// a frame. BM_DrawGrowingLines adds one point to each line per frame, as a
// stroke does.
#include <benchmark/benchmark.h>

#include "bench/StillLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"

namespace vellura {
namespace {

constexpr int kLines = StillLines::kLines;

void BM_DrawStillLines(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  StillLines lines(points);
  DrawList list;
  RenderScene& scene = lines.world().Get<RenderScene>();
  list.Build(scene);
  for (auto _ : state) {
    list.Build(scene);
    benchmark::DoNotOptimize(list.instanceCount());
  }
  state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLines * points,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["drawn"] = static_cast<double>(list.instanceCount());
}
BENCHMARK(BM_DrawStillLines)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void BM_DrawGrowingLines(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  StillLines lines(points);
  DrawList list;
  RenderScene& scene = lines.world().Get<RenderScene>();
  list.Build(scene);
  for (auto _ : state) {
    state.PauseTiming();
    for (int l = 0; l < kLines; ++l) lines.Lay(l);
    state.ResumeTiming();
    list.Build(scene);
    benchmark::DoNotOptimize(list.instanceCount());
  }
  state.counters["drawn"] = static_cast<double>(list.instanceCount());
}
BENCHMARK(BM_DrawGrowingLines)->Arg(30000)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellura
