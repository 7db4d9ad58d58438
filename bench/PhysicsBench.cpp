// Trigger contacts per fixed step and raycasts from the camera, on the workloads
// the Bullet peer runs too (TriggerField, RayFan).
#include <benchmark/benchmark.h>

#include "bench/RayFan.h"
#include "bench/TriggerScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace vellura {
namespace {

// Each iteration is one fixed step: the volumes move, then the contacts are found
// and told to both sides.
void BM_TriggerContacts(benchmark::State& state) {
  TriggerScene scene(static_cast<int>(state.range(0)));
  int64_t steps = 0;
  const int64_t touches_before = scene.Touches();
  for (auto _ : state) {
    scene.Move();
    scene.FindContacts();
    ++steps;
  }
  // Both sides are told of each contact between two volumes; a volume touching the
  // ground counts once. The Bullet peer reports the same figure.
  state.counters["began_per_step"] = static_cast<double>(scene.Touches() - touches_before) / static_cast<double>(steps);
  state.counters["in_contact"] = static_cast<double>(scene.physics().ContactCount());
}
BENCHMARK(BM_TriggerContacts)->Arg(40)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One ray per iteration, cycling through the fan, onto the ground layer only while
// the volumes stand about on another layer.
void BM_RaycastGround(benchmark::State& state) {
  TriggerScene scene(static_cast<int>(state.range(0)));
  const uint32_t mask = Physics::LayerMask(TriggerScene::kGroundLayer);
  int k = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const FanRay f = RayFan::At(k++ % RayFan::kRays);
    const Ray ray{{f.origin[0], f.origin[1], f.origin[2]}, {f.direction[0], f.direction[1], f.direction[2]}};
    RaycastHit hit;
    hits += Physics::Raycast(scene.world(), ray, RayFan::kMaxDistance, mask, hit) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  if (hits != static_cast<int64_t>(state.iterations())) state.SkipWithError("a ray missed the ground");
}
BENCHMARK(BM_RaycastGround)->Arg(40)->Arg(1000);

}  // namespace
}  // namespace vellura
