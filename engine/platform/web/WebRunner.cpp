#include "engine/platform/web/WebRunner.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/OrientationLock.h"
#include "engine/platform/PixelRatioCap.h"
#include "engine/platform/RefreshPacer.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebPointer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/BackGesture.h"

namespace vellura {
namespace {

constexpr double kLongestFrame = 0.1;  // after a hidden tab the game slows rather than leaps
constexpr int kMostBlackFrames = 300;  // a game that stays black this long is shown all the same

// Emscripten's OpenAL makes its audio contexts suspended; only a handler of a
// user's gesture may start them.
EM_JS(void, ResumeAudioContexts, (), {
  if (typeof AL === 'undefined' || !AL.contexts) return;
  for (var id in AL.contexts) {
    var context = AL.contexts[id] && AL.contexts[id].audioCtx;
    if (context && context.state === 'suspended') context.resume();
  }
});

// A hidden page stops: no frame runs, so no game time passes, and the audio
// that was playing is suspended until the page shows again.
EM_JS(void, WatchPage, (), {
  Module['velluraBack'] = false;
  window.addEventListener('popstate', function() {
    if (Module['velluraPopping']) {
      Module['velluraPopping'] = false;
      return;
    }
    Module['velluraBack'] = true;
  });
  var held = [];
  document.addEventListener('visibilitychange', function() {
    var contexts = typeof AL === 'undefined' || !AL.contexts ? [] : Object.values(AL.contexts);
    if (document.hidden) {
      held = contexts.map(function(c) { return c && c.audioCtx; }).filter(function(a) {
        return a && a.state === 'running';
      });
      held.forEach(function(a) { a.suspend(); });
    } else {
      held.forEach(function(a) { a.resume(); });
      held = [];
    }
  });
});

EM_JS(int, PageHidden, (), { return document.hidden ? 1 : 0; });

EM_JS(int, TakeBackGesture, (), {
  var back = Module['velluraBack'];
  Module['velluraBack'] = false;
  return back ? 1 : 0;
});

EM_JS(void, TellPageFirstFrame, (), {
  if (Module['onFirstFrame']) Module['onFirstFrame']();
});

// Refused outside full screen, and missing in some browsers: the page stays as it is.
EM_JS(void, LockOrientation, (const char* type), {
  var orientation = screen.orientation;
  if (!orientation || !orientation.lock) return;
  try {
    orientation.lock(UTF8ToString(type)).catch(function() {});
  } catch (e) {
  }
});

EM_JS(void, TellPageError, (const char* message), {
  var text = UTF8ToString(message);
  if (Module['showError']) Module['showError'](text);
  else console.error(text);
});

EM_JS(int, PageKeepsPixelRatio, (), { return Module['keepPixelRatio'] ? 1 : 0; });

struct WebLoop {
  WebLoop(World& w, WebCanvas& c, RunOptions o) : world(w), canvas(c), options(std::move(o)), pointer(c) {}

  World& world;
  WebCanvas& canvas;
  RunOptions options;
  WebPointer pointer;
  GlRenderer renderer;
  RefreshPacer pacer;
  PixelRatioCap ratio_cap;
  bool keep_ratio = PageKeepsPixelRatio() != 0;
  int refreshes_per_frame = 1;
  ScreenOrientation orientation = ScreenOrientation::kAny;  // last asked of the browser
  double last_ms = emscripten_get_now();
  bool drawn = false;
  int black_frames = 0;
  bool scene_shown = false;  // the page has been told, and has dropped its loading screen
};

// Whether the frame just drawn shows more than black: the game's first frames may
// be its black cover, and the loading screen stays up over them so that the page
// goes from the loading bar straight to the first scene. Nine pixels read back
// once a frame, only until the first scene.
bool ShowsAScene(const CanvasSize& size) {
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      unsigned char rgba[4] = {};
      glReadPixels(size.width * i / 4, size.height * j / 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
      if (rgba[0] + rgba[1] + rgba[2] > 24) return true;
    }
  }
  return false;
}

void KeepScreen(WebLoop& loop) {
  const CanvasSize size = loop.canvas.Fit();
  Screen& screen = loop.world.screen();
  const bool resized = screen.width != size.width || screen.height != size.height;
  if (resized) screen.SetSize(size.width, size.height);
  // Insets change with the size only (a turn of the phone).
  if (loop.options.page_safe_area && (resized || !loop.drawn)) screen.safeArea = loop.canvas.SafeArea();
}

// The game may ask for another orientation at any time; the browser is asked once a change.
void KeepOrientation(WebLoop& loop) {
  const ScreenOrientation wanted = loop.world.screen().orientation;
  if (wanted == loop.orientation) return;
  loop.orientation = wanted;
  LockOrientation(OrientationLock::For(wanted));
}

// The browser calls the loop every display refresh; a display faster than the
// game's requested rate runs it every n-th.
void KeepFrameRate(WebLoop& loop, double seconds) {
  const int n = loop.pacer.AfterCall(seconds, loop.world.screen().targetFrameRate);
  if (n == loop.refreshes_per_frame) return;
  loop.refreshes_per_frame = n;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, n);
}

void Step(WebLoop& loop) {
  const double now = emscripten_get_now();
  if (PageHidden()) {
    loop.last_ms = now;  // the time hidden is no game time
    return;
  }
  if (TakeBackGesture()) loop.world.Get<BackGesture>().Request();
  const double seconds = (now - loop.last_ms) / 1000.0;
  const double dt = std::clamp(seconds, 0.0, kLongestFrame);
  loop.last_ms = now;
  // Judged on the game's own frames: the loading and the first build run long.
  if (loop.scene_shown && !loop.keep_ratio) loop.canvas.SetMaxRatio(loop.ratio_cap.AfterFrame(seconds));
  KeepScreen(loop);
  KeepOrientation(loop);
  const std::vector<PointerEvent> events = loop.pointer.TakeEvents();
  if (loop.options.frame) {
    loop.options.frame(dt, events);
  } else {
    loop.world.Frame(dt, events);
  }
  loop.renderer.Render(loop.world, loop.canvas.size().width, loop.canvas.size().height);
  KeepFrameRate(loop, seconds);
}

void Frame(void* arg) {
  WebLoop& loop = *static_cast<WebLoop*>(arg);
  try {
    Step(loop);
  } catch (const std::exception& e) {
    // The world catches its handlers' errors; what reaches here stops the game.
    emscripten_cancel_main_loop();
    loop.world.log().Error(e.what());
    ShowPageError(std::string("The game stopped: ") + e.what());
    return;
  }
  loop.drawn = true;
  if (!loop.scene_shown && (ShowsAScene(loop.canvas.size()) || ++loop.black_frames >= kMostBlackFrames)) {
    loop.scene_shown = true;
    TellPageFirstFrame();
  }
}

}  // namespace

int RunWeb(World& world, WebCanvas& canvas, RunOptions options) {
  WebLoop* loop = nullptr;
  try {
    loop = new WebLoop(world, canvas, std::move(options));  // lives as long as the page
  } catch (const std::exception& e) {
    world.log().Error(e.what());
    return 1;
  }
  world.Get<ScreenDrawList>().SetRecording(true);
  loop->pointer.OnGesture([] { ResumeAudioContexts(); });
  WatchPage();
  KeepScreen(*loop);
  emscripten_set_main_loop_arg(&Frame, loop, 0, EM_TRUE);
  return 0;
}

void ShowPageError(const std::string& message) { TellPageError(message.c_str()); }

}  // namespace vellura
