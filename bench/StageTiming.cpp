// The heavy stage's frame, play and the draw list's gathering, timed by a plain
// loop, so that the same program runs natively and in the browser's engine (built
// with Emscripten and run by node); ./bench.sh sets the two side by side.
//   bench_stage_timing DATA_DIR HELICOPTERS POINTS_PER_LINE FRAMES
// Prints one line, TIMING {...}, with the median frame in nanoseconds.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/HeavyStage.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"

namespace {

// Untimed frames first: the WebAssembly engine compiles the hot code again,
// optimised, once it has run a while, and the timed frames should see that code.
constexpr int kWarmUpFrames = 120;

constexpr const char* kUsage = "usage: bench_stage_timing DATA_DIR HELICOPTERS POINTS_PER_LINE FRAMES\n";

struct Setup {
  std::string data_dir;
  int helicopters = 0;
  int points = 0;
  int frames = 0;
};

int PositiveNumber(const char* text, const char* what) {
  int value = 0;
  const char* end = text + std::strlen(text);
  const auto [last, fault] = std::from_chars(text, end, value);
  if (fault != std::errc() || last != end || value <= 0)
    throw std::invalid_argument(std::string(what) + " must be a positive whole number, not '" + text + "'");
  return value;
}

Setup ReadSetup(int argc, char** argv) {
  if (argc != 5) throw std::invalid_argument("four arguments expected");
  return {argv[1], PositiveNumber(argv[2], "HELICOPTERS"), PositiveNumber(argv[3], "POINTS_PER_LINE"),
          PositiveNumber(argv[4], "FRAMES")};
}

double MedianFrameNs(vellura::HeavyStage& stage, int frames) {
  vellura::DrawList list;
  vellura::RenderScene& scene = stage.world().Get<vellura::RenderScene>();
  list.Build(scene);  // the lines' first gathering, once a stroke is laid
  for (int i = 0; i < kWarmUpFrames; ++i) {
    stage.Frame();
    list.Build(scene);
  }
  std::vector<double> ns;
  ns.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    stage.Frame();
    list.Build(scene);
    ns.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  if (list.instanceCount() == 0) throw std::runtime_error("nothing was gathered to draw");
  std::nth_element(ns.begin(), ns.begin() + static_cast<long>(ns.size() / 2), ns.end());
  return ns[ns.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  Setup setup;
  try {
    setup = ReadSetup(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_stage_timing: %s\n%s", e.what(), kUsage);
    return 2;
  }
  try {
    setenv("VELLURA_DATA", setup.data_dir.c_str(), 1);
    vellura::HeavyStage stage(setup.points, setup.helicopters);
    const double median = MedianFrameNs(stage, setup.frames);
    if (const std::string trouble = stage.Trouble(); !trouble.empty()) {
      std::fprintf(stderr, "bench_stage_timing: %s\n", trouble.c_str());
      return 1;
    }
    std::printf("TIMING {\"helicopters\": %d, \"points\": %d, \"frames\": %d, \"median_ns\": %.0f}\n",
                setup.helicopters, setup.points, setup.frames, median);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_stage_timing: %s\n", e.what());
    return 1;
  }
}
