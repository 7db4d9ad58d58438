#pragma once
// The seam between the game and the machine it runs on. A platform supplies:
//
//   surface, safe area  the pixels the game draws into, and the part of them clear
//                       of notches and rounded corners; the world's Screen follows
//                       both before every frame.
//   pointer, keys       the primary pointer (first finger, left mouse button) as
//                       PointerEvents in surface pixels from the bottom-left; keys
//                       by name ("F1"), only those the game has a use for.
//   frame loop          once a shown frame: take the input, call RunOptions::frame
//                       (or World::Frame) with the elapsed time, at most 0.1 s so a
//                       stall slows the game rather than making it leap, then draw.
//   store backend       where the Store's text lives, put in before the scene loads;
//                       a storage that refuses leaves the progress in memory.
//   HTTP client         GETs started by the game and polled once a frame, never
//                       blocking.
//   audio device        opened before the scene loads (not for a screenshot);
//                       stays silent rather than failing when there is none.
//   languages           the player's languages, most wanted first: the game
//                       speaks the first it has texts for.
//
// Where each backend does it:
//
//                  desktop: GLFW, engine/platform/        browser: html5.h, engine/platform/web/
//   surface        DesktopWindow, its framebuffer; no     WebCanvas, CSS size x devicePixelRatio;
//                  notches: the whole window is safe      SafeArea() from env(safe-area-inset-*)
//   pointer, keys  DesktopWindow::PollEvents,             WebPointer (touch and mouse); no keys
//                  TakeKeyPresses
//   frame loop     RunDesktop (DesktopRunner.cpp): a      RunWeb (WebRunner.cpp): the browser's
//                  window, or a screenshot off-screen     loop, one frame a display refresh
//                  paced to Screen::targetFrameRate       or every n-th for targetFrameRate
//   orientation    none: a window has no orientation      Screen::orientation as a lock request
//   store          FileStoreBackend (engine/io), the      LocalStorageBackend
//                  Store's own default
//   HTTP client    CurlHttpClient                         FetchHttpClient
//                  (engine/http compiles the one of the build: MakePlatformHttpClient)
//   audio device   AudioDevice (engine/audio) on OpenAL   the same on Emscripten's OpenAL, resumed
//                                                         by the first tap, click or key
//   languages      LC_ALL, else LC_MESSAGES, else LANG    navigator.languages
//
// The headless runner (app/HeadlessRunner.cpp) has no platform: nothing to draw
// into, no pointer (a replay gives the input), fixed steps of 1/60 s, the file
// store, libcurl, the silent audio backend and no languages (English unless told).
//
// A new platform implements Platform below, names its sources in
// engine/platform/CMakeLists.txt and its HTTP client in engine/http/CMakeLists.txt.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace vellura {

class World;

// How a backend's frame loop runs a world: one struct for every runner (the
// desktop window, the desktop screenshot, the browser). A backend leaves alone
// what it has no use for; the browser takes no screenshots and reports no keys.
struct RunOptions {
  // Called once a frame in place of World::Frame when set (a game session that wraps the world).
  std::function<void(double dt, const std::vector<PointerEvent>& events)> frame;
  // Called for each key pressed ("F1", "Escape"), before that frame's call.
  std::function<void(const std::string& key)> key;
  // Non-empty: render `frames` frames of 1/60 s into a `width` x `height`
  // off-screen image (no window shows) and write the last one to this PNG file.
  std::string screenshot;
  int frames = 1;
  int width = 1080;
  int height = 1920;
  // Keep the page's safe area (notches) up to date; off when a test sets its own.
  // The desktop has no notches: its safe area is the whole window.
  bool page_safe_area = true;
};

// The surface as the game starts on it, in pixels.
struct PlatformSurface {
  int width = 0;
  int height = 0;
  Rect safe_area{};  // empty: all of it
};

// One platform's side of a window session. app/WindowRunner.cpp drives it:
// OpenSurface, then a game whose services come from UseServices, then Run.
class Platform {
 public:
  virtual ~Platform() = default;

  // This build's platform: defined by the one backend engine/platform compiles
  // (DesktopPlatform.cpp or web/WebPlatform.cpp).
  static std::unique_ptr<Platform> Make();

  // False where the player keeps no files (the page): no save folder, no log
  // file, no replay to read or write, no screenshot.
  virtual bool HasPlayerFiles() const = 0;
  // Where the build packs the data folder ("/data" in the page); empty where
  // the data is a folder on the machine, found by the caller's own rules.
  virtual std::string PackedDataDir() const = 0;
  // Opens the surface when the game must start at its size (the page's canvas);
  // nothing when it opens with the loop (the desktop's window). Throws
  // DisplayError, with a message for the player, when there is none to open.
  virtual std::optional<PlatformSurface> OpenSurface() = 0;
  // Puts the platform's store backend and, with `sound`, its audio device into
  // a world whose scene is not loaded yet.
  virtual void UseServices(World& world, bool sound) = 0;
  // The player's languages, most wanted first, as the platform names them
  // ("ja-JP", "ja_JP.UTF-8"); empty when it says nothing.
  virtual std::vector<std::string> Languages() const = 0;
  // Runs the frame loop, after OpenSurface. The browser's outlives the call: it
  // keeps `options` as long as the page lives and does not return once it runs,
  // so `world` and whatever the functions use must be owned by those functions.
  // Returns the exit code: 0 when the window was closed or the screenshot
  // written; 1 on failure, with the reason in the world's log.
  virtual int Run(World& world, RunOptions options) = 0;
  // Shows a failure where the player looks besides stderr (over the page).
  virtual void ShowError(const std::string& message) = 0;
};

}  // namespace vellura
