// Bullet on the contact and raycast workloads of bench/PhysicsBench.cpp, with
// both of its broad phases (the bounding-volume tree it uses by default, and
// sort-and-sweep); the report takes the faster.
#include <benchmark/benchmark.h>

#include "bench/RayFan.h"
#include "bench/peers/BulletScene.h"

namespace vellura {
namespace {

void TriggerContacts(benchmark::State& state, BulletScene::Broadphase broadphase) {
  BulletScene scene(static_cast<int>(state.range(0)), broadphase);
  int step = 1;
  for (auto _ : state) {
    scene.MoveTo(step++);
    scene.FindContacts();
  }
  state.counters["began_per_step"] = static_cast<double>(scene.Touches()) / static_cast<double>(step - 1);
  state.counters["in_contact"] = static_cast<double>(scene.InContact());
}
void BM_TriggerContactsDbvt(benchmark::State& state) { TriggerContacts(state, BulletScene::Broadphase::kDbvt); }
void BM_TriggerContactsSweep(benchmark::State& state) { TriggerContacts(state, BulletScene::Broadphase::kSweep); }
BENCHMARK(BM_TriggerContactsDbvt)->Arg(40)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerContactsSweep)->Arg(40)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RaycastGround(benchmark::State& state, BulletScene::Broadphase broadphase) {
  BulletScene scene(static_cast<int>(state.range(0)), broadphase);
  int k = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    btVector3 point;
    hits += scene.RaycastGround(k++ % RayFan::kRays, point) ? 1 : 0;
    benchmark::DoNotOptimize(point);
  }
  if (hits != static_cast<int64_t>(state.iterations())) state.SkipWithError("a ray missed the ground");
}
void BM_RaycastGroundDbvt(benchmark::State& state) { RaycastGround(state, BulletScene::Broadphase::kDbvt); }
void BM_RaycastGroundSweep(benchmark::State& state) { RaycastGround(state, BulletScene::Broadphase::kSweep); }
BENCHMARK(BM_RaycastGroundDbvt)->Arg(40)->Arg(1000);
BENCHMARK(BM_RaycastGroundSweep)->Arg(40)->Arg(1000);

}  // namespace
}  // namespace vellura
