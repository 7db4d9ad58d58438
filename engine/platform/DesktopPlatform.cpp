/*
 * Supplies the desktop platform: opens audio on request, reads the language from the environment
 * and hands the loop to RunDesktop.
 */
#include "engine/platform/DesktopPlatform.h"

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"

namespace vellura {

std::unique_ptr<Platform> Platform::Make() { return std::make_unique<DesktopPlatform>(); }

// The store keeps its own default: the file in the save folder.
void DesktopPlatform::UseServices(World& world, bool sound) {
  if (sound) world.Get<AudioDevice>().OpenDevice();
}

std::vector<std::string> DesktopPlatform::Languages() const {
  // The first non-empty variable wins and is returned raw, so an empty LC_ALL with
  // LANG=de_DE.UTF-8 yields "de_DE.UTF-8", suffix included.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return {value};
  }
  return {};
}

int DesktopPlatform::Run(World& world, RunOptions options) { return RunDesktop(world, options); }

}  // namespace vellura
