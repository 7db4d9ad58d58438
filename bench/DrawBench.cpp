// Gathering the draw list of still lines: 8 lines of `points` points, each a copy
// of the game's line-point template placed under a line parent as deep as the
// game's (App/GameMain/GameView/DrawLine/Clones/LineParent), and nothing moving.
// An iteration is one frame's gather; the counter ns_per_point is the cost a
// still point adds to a frame. BM_DrawGrowingLines adds one point to each line
// per frame, as a stroke does.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PointScene.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"

namespace vellura {
namespace {

constexpr int kLines = 8;

class StillLines {
 public:
  explicit StillLines(int points) {
    GameObject* up = nullptr;
    for (const char* name : {"App", "GameMain", "GameView", "DrawLine", "Clones"})
      up = &scene_.world().CreateObject(name, up);
    clones_ = up;
    for (int l = 0; l < kLines; ++l) {
      lines_[l] = &scene_.world().CreateObject("LineParent", clones_);
      for (int p = 0; p < points; ++p) Lay(l);
    }
  }

  void Lay(int l) {
    GameObject& copy = scene_.world().Instantiate(scene_.point(), lines_[l]);
    const int p = lines_[l]->childCount();
    copy.transform().SetPosition(
        {static_cast<float>(l) + 0.01f * static_cast<float>(p % 100), 0.0f, 0.01f * static_cast<float>(p / 100)});
    copy.transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    copy.SetActive(true);
  }

  World& world() { return scene_.world(); }

 private:
  PointScene scene_;
  GameObject* clones_ = nullptr;
  GameObject* lines_[kLines] = {};
};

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
