#include "engine/platform/DesktopPlatform.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopRunner.h"

namespace vellura {

std::unique_ptr<Platform> Platform::Make() { return std::make_unique<DesktopPlatform>(); }

// The store keeps its own default: the file in the save folder.
void DesktopPlatform::UseServices(World& world, bool sound) {
  if (sound) world.Get<AudioDevice>().OpenDevice();
}

int DesktopPlatform::Run(World& world, RunOptions options) { return RunDesktop(world, options); }

}  // namespace vellura
