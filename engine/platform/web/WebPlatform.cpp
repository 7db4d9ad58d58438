#include "engine/platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <sstream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/platform/DisplayError.h"
#include "engine/platform/web/LocalStorageBackend.h"
#include "engine/platform/web/WebRunner.h"
#include "engine/ui/BackGesture.h"
#include "engine/ui/Vibration.h"

namespace vellura {

namespace {

constexpr const char* kDataDir = "/data";  // where engine/platform/CMakeLists.txt packs data/

EM_JS(int, CanVibrate, (), { return navigator.vibrate ? 1 : 0; });

EM_JS(void, Vibrate, (int milliseconds), {
  try {
    navigator.vibrate(milliseconds);
  } catch (e) {
  }
});

// An open panel has a history entry of its own, so the back gesture pops it
// (and the game closes the panel) instead of leaving the page. A panel closed
// in the game takes its entry back without closing anything more.
EM_JS(void, KeepPanelHistory, (int open), {
  if (open) {
    history.pushState({velluraPanel : true}, document.title);
  } else if (history.state && history.state.velluraPanel) {
    Module['velluraPopping'] = true;
    history.back();
  }
});

// The browser's languages, comma separated, in a malloc'ed string the caller frees.
EM_JS(char*, PageLanguages, (), {
  var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  return allocateUTF8(list.join(','));
});

}  // namespace

std::unique_ptr<Platform> Platform::Make() { return std::make_unique<WebPlatform>(); }

std::string WebPlatform::PackedDataDir() const { return kDataDir; }

std::optional<PlatformSurface> WebPlatform::OpenSurface() {
  try {
    canvas_ = std::make_unique<WebCanvas>();
  } catch (const DisplayError& e) {
    throw DisplayError(std::string("Vellura needs WebGL 2: ") + e.what());
  }
  return PlatformSurface{canvas_->size().width, canvas_->size().height, canvas_->SafeArea()};
}

void WebPlatform::UseServices(World& world, bool sound) {
  world.Get<Store>().UseBackend(std::make_unique<LocalStorageBackend>());
  if (sound) world.Get<AudioDevice>().OpenDevice();
  if (CanVibrate()) world.Get<Vibration>().SetPulser([](int milliseconds) { Vibrate(milliseconds); });
  world.Get<BackGesture>().SetListener([](bool open) { KeepPanelHistory(open ? 1 : 0); });
}

std::vector<std::string> WebPlatform::Languages() const {
  char* text = PageLanguages();
  std::istringstream lines(text);
  free(text);
  std::vector<std::string> languages;
  for (std::string line; std::getline(lines, line, ',');)
    if (!line.empty()) languages.push_back(line);
  return languages;
}

// The canvas belongs to the page from here on, as the loop does.
int WebPlatform::Run(World& world, RunOptions options) { return RunWeb(world, *canvas_.release(), std::move(options)); }

void WebPlatform::ShowError(const std::string& message) { ShowPageError(message); }

}  // namespace vellura
