// The render pass of a frame with 12,000 line points: the heaviest stage (4
// helicopters, 16 people, 40 buildings) with a line of 3,000 points on each
// helicopter, in flight, drawn at the reference size (1080 x 1920) into an
// off-screen target. Needs a display (run under xvfb-run): without one the
// benchmark reports an error instead of a time.
//
// Counters, per frame:
//   draw_calls   GL draw calls of the pass
//   instances    meshes drawn
//   gather_ms    CPU: walking the scene into the draw list
//   submit_ms    CPU: issuing the GL calls (uploads included)
//   upload_ms    CPU: the uploads alone; uploaded: instances sent
// The time of an iteration is the whole pass up to glFinish, so with a software
// rasteriser (llvmpipe under Xvfb) it includes the rasterising. The second
// argument draws the line points as the game authors them (0: beads) or as
// spheres (1), which a software rasteriser pays for triangle by triangle; 300
// points a line is the same stage with a tenth of the points, for scale.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/HeavyStage.h"
#include "bench/StillLines.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/DisplayError.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlRenderer.h"

namespace vellura {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr const char* kLines = "App/GameMain/GameView/DrawLine/Clones";

void DrawPointsAsSpheres(World& world) {
  const Ref<GameObject> lines = world.Find(kLines);
  if (!lines) return;
  for (int i = 0; i < lines->childCount(); ++i) {
    GameObject& line = lines->GetChild(i);
    for (int k = 0; k < line.childCount(); ++k)
      if (const Ref<MeshFilter> f = line.GetChild(k).GetComponent<MeshFilter>())
        f->SetPrimitive(PrimitiveType::kSphere);
  }
}

// A small window for its GL context; without a display the benchmark reports
// an error instead of a time.
std::unique_ptr<DesktopWindow> OpenWindow(benchmark::State& state) {
  try {
    return std::make_unique<DesktopWindow>(WindowOptions{"render bench", 64, 64, false, false, false});
  } catch (const DisplayError& e) {
    state.SkipWithError((std::string("no display: ") + e.what()).c_str());
    return nullptr;
  }
}

// The renderer's figures summed over the frames, reported per frame.
struct PassTotals {
  double gather = 0.0, submit = 0.0, upload = 0.0, uploaded = 0.0;

  void Add(const GlRenderer& renderer) {
    gather += renderer.stats().gatherMs;
    submit += renderer.stats().submitMs;
    upload += renderer.stats().uploadMs;
    uploaded += static_cast<double>(renderer.stats().uploadedInstances);
  }
  void Report(benchmark::State& state, const GlRenderer& renderer) const {
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["instances"] = static_cast<double>(renderer.stats().instances);
    state.counters["gather_ms"] = gather / frames;
    state.counters["submit_ms"] = submit / frames;
    state.counters["upload_ms"] = upload / frames;
    state.counters["uploaded"] = uploaded / frames;
  }
};

void BM_RenderPass(benchmark::State& state) {
  const std::unique_ptr<DesktopWindow> window = OpenWindow(state);
  if (!window) return;
  HeavyStage stage(static_cast<int>(state.range(0)));
  World& world = stage.world();
  if (state.range(1) == 1) DrawPointsAsSpheres(world);
  world.screen().SetSize(kWidth, kHeight);
  world.Get<ScreenDrawList>().SetRecording(true);
  GlRenderer renderer;
  GlFramebuffer target(kWidth, kHeight);
  target.Bind();

  PassTotals totals;
  for (auto _ : state) {
    stage.Frame();
    const auto start = std::chrono::steady_clock::now();
    renderer.Render(world, kWidth, kHeight);
    glFinish();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    totals.Add(renderer);
  }
  if (const std::string trouble = stage.Trouble(); !trouble.empty()) state.SkipWithError(trouble.c_str());
  totals.Report(state, renderer);
  GlFramebuffer::BindDefault();
}
BENCHMARK(BM_RenderPass)
    ->ArgNames({"points_per_line", "spheres"})
    ->Args({3000, 0})
    ->Args({3000, 1})
    ->Args({300, 0})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Eight still lines of 30,000 points each (bench/StillLines.h) seen by a camera
// from above, into a small target so that the software rasteriser's share stays
// small: what counts is the CPU's, gather_ms + submit_ms, against the 16.7 ms of
// a frame. A point is laid on each line every frame, as while a stroke is drawn.
// Few frames: the software rasteriser takes most of a second for each.
void BM_RenderStillLines(benchmark::State& state) {
  const std::unique_ptr<DesktopWindow> window = OpenWindow(state);
  if (!window) return;
  StillLines lines(static_cast<int>(state.range(0)));
  World& world = lines.world();
  GameObject& eye = world.CreateObject("Camera");
  eye.transform().SetLocalPosition({4, 20, 1});
  eye.transform().SetLocalEulerAngles({90, 0, 0});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetMain(true);
  constexpr int kSide = 64;
  world.screen().SetSize(kSide, kSide);
  GlRenderer renderer;
  GlFramebuffer target(kSide, kSide);
  target.Bind();
  renderer.Render(world, kSide, kSide);
  PassTotals totals;
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(1) == 1)
      for (int l = 0; l < StillLines::kLines; ++l) lines.Lay(l);
    state.ResumeTiming();
    renderer.Render(world, kSide, kSide);
    glFinish();
    totals.Add(renderer);
  }
  totals.Report(state, renderer);
  GlFramebuffer::BindDefault();
}
BENCHMARK(BM_RenderStillLines)
    ->ArgNames({"points_per_line", "growing"})
    ->Args({30000, 0})
    ->Args({30000, 1})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellura
