// A whole headless frame of the heaviest stage in play, at three line lengths and
// with 4 or 8 helicopters: the frame must not grow faster than the lines. Beside it, the same frame with
// the draw list gathered as a window's frame gathers it before drawing (no GL).
#include <benchmark/benchmark.h>

#include "bench/HeavyStage.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"

namespace vellura {
namespace {

void Report(benchmark::State& state, HeavyStage& stage) {
  if (const std::string trouble = stage.Trouble(); !trouble.empty()) state.SkipWithError(trouble.c_str());
  state.counters["points_reached"] = stage.PointsReached();
  state.counters["objects"] = static_cast<double>(stage.world().LiveObjectCount());
}

// Each iteration is one rendered frame (1/60 s, so a fixed step in most of them);
// a repetition is a fresh stage flown for five seconds.
void BM_HeavyStageFrame(benchmark::State& state) {
  HeavyStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) stage.Frame();
  Report(state, stage);
}
BENCHMARK(BM_HeavyStageFrame)
    ->ArgNames({"points", "helicopters"})
    ->Args({300, 4})
    ->Args({3000, 4})
    ->Args({30000, 4})
    ->Args({30000, 8})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

void BM_HeavyStageFrameAndDrawList(benchmark::State& state) {
  HeavyStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  DrawList list;
  list.Build(stage.world().Get<RenderScene>());  // the lines' first gathering, once a stroke is laid
  for (auto _ : state) {
    stage.Frame();
    list.Build(stage.world().Get<RenderScene>());
    benchmark::DoNotOptimize(list.instanceCount());
  }
  Report(state, stage);
  state.counters["drawn"] = static_cast<double>(list.instanceCount());
}
// One second of play: at the longest lines each frame takes tens of milliseconds.
BENCHMARK(BM_HeavyStageFrameAndDrawList)
    ->ArgNames({"points", "helicopters"})
    ->Args({300, 4})
    ->Args({3000, 4})
    ->Args({30000, 4})
    ->Args({3000, 8})
    ->Args({30000, 8})
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellura
