#include "engine/audio/AudioDevice.h"

#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Error.h"
#include "engine/core/World.h"

namespace vellura {

AudioDevice::AudioDevice(World& world) : WorldService(world), backend_(std::make_unique<NullAudioBackend>()) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::OpenDevice() {
  std::string why_not;
  std::unique_ptr<OpenAlBackend> device = OpenAlBackend::Open(why_not);
  if (!device) {
    world().log().Info("audio: " + why_not + "; playing silently");
    return false;
  }
  UseBackend(std::move(device));
  return true;
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) throw EngineError("audio: no backend given");
  if (backend_->VoiceCount() > 0) throw EngineError("audio: the output is chosen before any audio source plays");
  backend_ = std::move(backend);
}

// Right after the clock moved, so a clip started in the last frame is exactly one
// frame in when this frame's handlers look at it.
void AudioDevice::OnInput() { backend_->Update(world().time().DeltaTime()); }

}  // namespace vellura
