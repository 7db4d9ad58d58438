/*
 * Runs a world on the desktop, either live in a window until it is closed or for a fixed number of
 * frames whose last image goes to a PNG file. Both paths set the screen size, step the world and
 * then render it, in that order. The live path takes its time step from the clock and paces itself
 * after each swap, while the screenshot path uses a constant step and no input. Exceptions derived
 * from std::exception end either path with a logged error and exit code 1.
 */
#include "engine/platform/DesktopRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/PngFile.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/gl/GlFramebuffer.h"
#include "engine/render/gl/GlRenderer.h"

namespace vellura {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kScreenshotStep = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;  // after a stall (a dragged window) the game slows rather than leaps

// A caller's frame callback replaces World::Frame entirely, so the callback has to advance the
// world itself.
void Step(World& world, const RunOptions& options, double dt, const std::vector<PointerEvent>& events) {
  if (options.frame) {
    options.frame(dt, events);
  } else {
    world.Frame(dt, events);
  }
}

void KeepScreenSize(World& world, int width, int height) {
  Screen& screen = world.screen();
  if (screen.width != width || screen.height != height) screen.SetSize(width, height);  // safe area: all of it
}

// Sleeps out the rest of the frame at the game's requested rate.
void Sleep(int target_frame_rate, Clock::time_point frame_start) {
  // Zero or less means no rate to hold, and returning here also keeps the division below away from
  // zero.
  if (target_frame_rate <= 0) return;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_frame_rate));
  // The deadline counts from the frame's start, so at 50 frames a second a frame that took 12 ms
  // sleeps about 8 ms, and one that overran 20 ms does not wait.
  std::this_thread::sleep_until(frame_start + period);
}

// Follows the game's requested rate (it may change it at any time) and the display's.
class Pacer {
 public:
  Pacer(DesktopWindow& window, bool vsync) : window_(window), vsync_(vsync) {}
  void AfterFrame(int target_frame_rate, Clock::time_point frame_start) {
    const FramePacing pacing = FramePacing::For(vsync_, window_.refreshRate(), target_frame_rate);
    // The pacing is worked out after every frame, but the swap interval is touched only when the
    // result differs from the one last applied.
    if (!(pacing == current_)) {
      window_.SetSwapInterval(pacing.swapInterval);
      current_ = pacing;
    }
    if (pacing.sleepToTarget) Sleep(target_frame_rate, frame_start);
  }

 private:
  DesktopWindow& window_;
  bool vsync_;
  FramePacing current_{-1, false};
};

int RunWindow(World& world, const RunOptions& options) {
  const WindowOptions shown;
  // Declared before the renderer so that the GL context exists first and is destroyed last.
  DesktopWindow window(shown);
  GlRenderer renderer;
  Pacer pacer(window, shown.vsync);
  world.Get<ScreenDrawList>().SetRecording(true);
  Clock::time_point last = Clock::now();
  bool held = false;
  while (!window.shouldClose()) {
    const Clock::time_point start = Clock::now();
    std::vector<PointerEvent> events = window.PollEvents();
    for (const std::string& key : window.TakeKeyPresses())
      if (options.key) options.key(key);
    // Minimised: no frame runs, so no game time passes, and the sound holds.
    const bool hidden = window.iconified();
    // The backend is told only when the state flips; the assignment inside the call records the
    // new state.
    if (hidden != held) world.Get<AudioDevice>().backend().SetHeld(held = hidden);
    if (hidden) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Restarting the clock keeps the time spent minimised out of the first visible frame's step.
      last = Clock::now();
      continue;
    }
    const FramebufferSize fb = window.framebufferSize();
    // Done before the step, so the game's frame sees the same size the renderer is about to draw.
    KeepScreenSize(world, fb.width, fb.height);
    // Measured from start to start, so the pacing sleep is included; a 0.5 s stall advances the
    // game by only 0.1 s.
    const double dt = std::clamp(std::chrono::duration<double>(start - last).count(), 0.0, kLongestFrame);
    last = start;
    Step(world, options, dt, events);
    GlFramebuffer::BindDefault();
    renderer.Render(world, fb.width, fb.height);
    window.SwapBuffers();
    pacer.AfterFrame(world.screen().targetFrameRate, start);
  }
  return 0;
}

int RunScreenshot(World& world, const RunOptions& options) {
  // At least one frame has to be rendered, or there would be no image to read back.
  if (options.frames < 1) throw EngineError("--frames must be at least 1, not " + std::to_string(options.frames));
  const std::filesystem::path file(options.screenshot);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // Checked before any window or frame, so a mistyped folder fails at once rather than after the
  // whole run.
  if (!std::filesystem::is_directory(folder)) {
    throw EngineError("screenshot '" + options.screenshot + "': folder '" + folder.string() + "' does not exist");
  }
  WindowOptions hidden;
  hidden.visible = false;
  hidden.width = 64;  // only the context is used; the image is off-screen
  hidden.height = 64;
  DesktopWindow window(hidden);
  GlRenderer renderer;
  GlFramebuffer target(options.width, options.height);
  world.Get<ScreenDrawList>().SetRecording(true);
  KeepScreenSize(world, options.width, options.height);
  for (int i = 0; i < options.frames; ++i) {
    window.PollEvents();
    Step(world, options, kScreenshotStep, {});
    target.Bind();
    renderer.Render(world, options.width, options.height);
  }
  // Reads back the last frame while the off-screen target is still bound, hence before
  // BindDefault.
  WritePng(options.screenshot, options.width, options.height, GlRenderer::ReadPixels(options.width, options.height));
  GlFramebuffer::BindDefault();
  const RenderStats& s = renderer.stats();
  world.log().Info("screenshot " + options.screenshot + ": " + std::to_string(options.width) + " x " +
                   std::to_string(options.height) + " after " + std::to_string(options.frames) + " frames, " +
                   std::to_string(s.drawCalls) + " draw calls, " + std::to_string(s.instances) + " meshes, gather " +
                   std::to_string(s.gatherMs) + " ms, submit " + std::to_string(s.submitMs) + " ms");
  return 0;
}

}  // namespace

int RunDesktop(World& world, const RunOptions& options) {
  try {
    return options.screenshot.empty() ? RunWindow(world, options) : RunScreenshot(world, options);
  } catch (const std::exception& e) {
    world.log().Error(e.what());
    return 1;
  }
}

}  // namespace vellura
