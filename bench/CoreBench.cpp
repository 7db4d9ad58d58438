// The scene graph under load: copying a line-point template, emptying its
// container, and finding objects by path.
#include <benchmark/benchmark.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace vellura {
namespace {

// Stands in for a line point's renderer: a few plain fields, no handlers.
class PointLook : public Component {
 public:
  static void Describe(TypeBuilder<PointLook>& t) { t.Field("color_", &PointLook::color_).Field("size_", &PointLook::size_); }
  Color color_;
  float size_ = 1.0f;
};

// A small world with a template under an inactive parent and a separate container for its copies.
// The two raw pointers refer to objects inside the world, so they must not be used after
// world.reset().
struct Scene {
  Scene() {
    ComponentRegistry::Instance().Add<PointLook>("PointLook");
    WorldOptions o;
    o.echo_log = false;
    world = std::make_unique<World>(o);
    GameObject& sources = world->CreateObject("Sources");
    sources.SetActive(false);
    point = &world->CreateObject("Point", &sources);
    point->AddComponent<PointLook>();
    clones = &world->CreateObject("Clones");
  }
  std::unique_ptr<World> world;
  GameObject* point;
  GameObject* clones;
};

// Gives each copy its own x, from 0 to n - 1, and switches it on, so placing and activating count
// as part of the copying work.
void CopyPoints(Scene& s, int64_t n) {
  for (int64_t i = 0; i < n; ++i) {
    GameObject& c = s.world->Instantiate(*s.point, s.clones);
    c.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
    c.SetActive(true);
  }
}

void BM_CopyPointTemplate(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Scene s;
    state.ResumeTiming();
    CopyPoints(s, state.range(0));
    state.PauseTiming();
    // Tears the world down while the clock is stopped. Left to the destructor of s, this would
    // happen after ResumeTiming and be measured as copying.
    s.world.reset();
    state.ResumeTiming();
  }
  // Reports throughput per point: 50 iterations of 1000 copies count as 50000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyPointTemplate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Measures destroying, detaching and the frame that frees the objects; building the copies and
// dropping the world stay outside the clock. The flag only changes the order of the Destroy calls,
// so the two benchmarks can be compared directly.
void DestroyAndEmpty(benchmark::State& state, bool last_to_first) {
  for (auto _ : state) {
    state.PauseTiming();
    Scene s;
    CopyPoints(s, state.range(0));
    state.ResumeTiming();
    const int n = s.clones->childCount();
    // The count is taken once and the indices rely on children keeping their places until
    // DetachChildren. For n = 3, last to first visits 2, 1, 0.
    for (int i = 0; i < n; ++i) s.world->Destroy(s.clones->GetChild(last_to_first ? n - 1 - i : i));
    s.clones->DetachChildren();
    s.world->Frame(1.0 / 60);  // the frees happen at the end of the frame
    state.PauseTiming();
    s.world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_DestroyFirstToLast(benchmark::State& state) { DestroyAndEmpty(state, false); }
void BM_DestroyLastToFirst(benchmark::State& state) { DestroyAndEmpty(state, true); }
BENCHMARK(BM_DestroyFirstToLast)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyLastToFirst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FindSlashPath(benchmark::State& state) {
  Scene s;
  GameObject* node = &s.world->CreateObject("UI");
  for (const char* name : {"Canvas", "Size", "Center", "Button"}) {
    // Eight siblings are created ahead of each named child, so every level below UI holds nine
    // children and the lookup has names to tell apart.
    for (int i = 0; i < 8; ++i) s.world->CreateObject("Other", node);
    node = &s.world->CreateObject(name, node);
  }
  for (auto _ : state) benchmark::DoNotOptimize(s.world->Find("UI/Canvas/Size/Center/Button"));
}
BENCHMARK(BM_FindSlashPath);

void BM_FindChildAmongSiblings(benchmark::State& state) {
  Scene s;
  for (int64_t i = 0; i < state.range(0); ++i) s.world->CreateObject("Point", s.clones);
  // Created after all the points, so a search in creation order meets it last.
  s.world->CreateObject("Last", s.clones);
  for (auto _ : state) benchmark::DoNotOptimize(s.clones->Find("Last"));
  // Passes the number of siblings to Complexity(), which fits the growth of the time over the 100,
  // 1000 and 10000 runs.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindChildAmongSiblings)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
}  // namespace vellura
