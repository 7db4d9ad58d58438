// Bullet on the contact and raycast workloads of bench/PhysicsBench.cpp, with
// both of its broad phases (the bounding-volume tree it uses by default, and
// sort-and-sweep); the report takes the faster. Contacts are found both ways
// BulletScene knows: with Bullet's manifolds, and by overlap only.
#include <benchmark/benchmark.h>

#include "bench/RayFan.h"
#include "bench/peers/BulletScene.h"

namespace vellura {
namespace {

// Moving the volumes is timed together with finding their contacts, while building the scene stays
// outside the loop. Asking for the contacts workload matters to the sweep alone, which then keeps
// no tree for rays.
void TriggerContacts(benchmark::State& state, BulletScene::Broadphase broadphase,
                     BulletScene::Narrowphase narrowphase) {
  BulletScene scene(static_cast<int>(state.range(0)), BulletScene::Workload::kContacts, broadphase, narrowphase);
  int64_t steps = 0;
  for (auto _ : state) {
    scene.Move();
    scene.FindContacts();
    ++steps;
  }
  // Counts sides, not pairs: over 100 steps, 30 pairs of volumes and 10 of a volume with the
  // ground give (60 + 10) / 100 = 0.7.
  state.counters["began_per_step"] = static_cast<double>(scene.Touches()) / static_cast<double>(steps);
  state.counters["in_contact"] = static_cast<double>(scene.InContact());
}
using Broad = BulletScene::Broadphase;
using Narrow = BulletScene::Narrowphase;
void BM_TriggerContactsDbvt(benchmark::State& state) { TriggerContacts(state, Broad::kDbvt, Narrow::kManifolds); }
void BM_TriggerContactsSweep(benchmark::State& state) { TriggerContacts(state, Broad::kSweep, Narrow::kManifolds); }
void BM_TriggerOverlapsDbvt(benchmark::State& state) { TriggerContacts(state, Broad::kDbvt, Narrow::kOverlapOnly); }
void BM_TriggerOverlapsSweep(benchmark::State& state) { TriggerContacts(state, Broad::kSweep, Narrow::kOverlapOnly); }
// The field's side is 6 * sqrt(count), about 38 units for 40 volumes and 600 for 10000, so the
// crowding stays the same and the times show how the cost grows with count alone.
BENCHMARK(BM_TriggerContactsDbvt)->Arg(40)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerContactsSweep)->Arg(40)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerOverlapsDbvt)->Arg(40)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerOverlapsSweep)->Arg(40)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Nothing moves here: each iteration casts one ray into the scene as its constructor left it,
// going round the fan again after the last ray.
void RaycastGround(benchmark::State& state, BulletScene::Broadphase broadphase) {
  BulletScene scene(static_cast<int>(state.range(0)), BulletScene::Workload::kRaycasts, broadphase);
  int k = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    btVector3 point;
    hits += scene.RaycastGround(k++ % RayFan::kRays, point) ? 1 : 0;
    benchmark::DoNotOptimize(point);
  }
  // Each ray of the fan is expected to meet the ground, so hits and iterations must agree; a miss
  // would mean that other work was timed.
  if (hits != static_cast<int64_t>(state.iterations())) state.SkipWithError("a ray missed the ground");
}
void BM_RaycastGroundDbvt(benchmark::State& state) { RaycastGround(state, BulletScene::Broadphase::kDbvt); }
void BM_RaycastGroundSweep(benchmark::State& state) { RaycastGround(state, BulletScene::Broadphase::kSweep); }
BENCHMARK(BM_RaycastGroundDbvt)->Arg(40)->Arg(1000);
BENCHMARK(BM_RaycastGroundSweep)->Arg(40)->Arg(1000);

}  // namespace
}  // namespace vellura
