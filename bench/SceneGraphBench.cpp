// The scene graph under load: copying the line-point template, emptying a line
// in one frame point by point in either order or by dropping the whole line, and
// finding objects by path.
#include <benchmark/benchmark.h>

#include "bench/PointScene.h"

namespace vellura {
namespace {

constexpr int64_t kPointCounts[] = {1000, 10000, 100000};

void ForEachPointCount(benchmark::internal::Benchmark* b) {
  for (int64_t n : kPointCounts) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

// One world for every repetition, as Godot's side runs in one scene tree: each
// copies into a new line, and the line of the last one is dropped and freed
// first (untimed), so the copies reuse the memory the last ones gave back.
void BM_CopyPoint(benchmark::State& state) {
  PointScene scene;
  for (auto _ : state) {
    scene.CopyPoints(state.range(0));
    state.PauseTiming();
    scene.DestroyLine();
    scene.NewLine();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyPoint)->Apply(ForEachPointCount);

void DestroyPoints(benchmark::State& state, bool last_to_first) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<PointScene>();
    scene->CopyPoints(state.range(0));
    state.ResumeTiming();
    scene->DestroyPoints(last_to_first);
    state.PauseTiming();
    if (scene->line().childCount() != 0 || scene->world().LiveObjectCount() != scene->setup_objects()) {
      state.SkipWithError("points left");
      break;
    }
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_DestroyFirstToLast(benchmark::State& state) { DestroyPoints(state, false); }
void BM_DestroyLastToFirst(benchmark::State& state) { DestroyPoints(state, true); }
BENCHMARK(BM_DestroyFirstToLast)->Apply(ForEachPointCount);
BENCHMARK(BM_DestroyLastToFirst)->Apply(ForEachPointCount);

// The usual way a line goes: the line object destroyed, its points with it.
void BM_DestroyLine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<PointScene>();
    scene->CopyPoints(state.range(0));
    const size_t objects_left = scene->setup_objects() - 1;
    state.ResumeTiming();
    scene->DestroyLine();
    state.PauseTiming();
    if (scene->world().LiveObjectCount() != objects_left) {
      state.SkipWithError("points left");
      break;
    }
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyLine)->Apply(ForEachPointCount);

// Five levels down the user interface, eight decoys beside each step.
void BM_FindSlashPath(benchmark::State& state) {
  PointScene scene;
  World& world = scene.world();
  GameObject* node = &world.CreateObject("UI");
  for (const char* name : {"Canvas", "Size", "Center", "Button"}) {
    for (int i = 0; i < 8; ++i) world.CreateObject("Other", node);
    node = &world.CreateObject(name, node);
  }
  for (auto _ : state) {
    Ref<GameObject> found = world.Find("UI/Canvas/Size/Center/Button");
    benchmark::DoNotOptimize(found);
    if (!found) state.SkipWithError("not found");
  }
}
BENCHMARK(BM_FindSlashPath);

// The last of a line's points: every sibling is looked at.
void BM_FindChildAmongSiblings(benchmark::State& state) {
  PointScene scene;
  scene.CopyPoints(state.range(0) - 1);
  World& world = scene.world();
  world.CreateObject("Last", &scene.line());
  for (auto _ : state) {
    Ref<GameObject> found = scene.line().Find("Last");
    benchmark::DoNotOptimize(found);
    if (!found) state.SkipWithError("not found");
  }
}
BENCHMARK(BM_FindChildAmongSiblings)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace vellura
