#pragma once
// The device backend (openal-soft on the desktop, Emscripten's OpenAL on the web).
// Each voice is an OpenAL source; each clip becomes one OpenAL buffer, shared by
// every voice that plays it and released once no one holds the clip.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace vellura {

class OpenAlBackend final : public AudioBackend {
 public:
  // The default device, or null with the reason in `why_not`.
  static std::unique_ptr<OpenAlBackend> Open(std::string& why_not);
  ~OpenAlBackend() override;

  std::unique_ptr<AudioVoice> CreateVoice() override;
  void Update(double dt_seconds) override;
  int VoiceCount() const override { return voices_; }
  bool audible() const override { return true; }
  const char* name() const override { return "OpenAL"; }
  // By pausing the device (ALC_SOFT_pause_device), where the library has it.
  void SetHeld(bool held) override;

  // Voices only.
  ALuint BufferFor(const std::shared_ptr<const DecodedClip>& clip);
  void VoiceGone() { --voices_; }

 private:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  void ReleaseUnusedBuffers();

  struct Buffer {
    std::weak_ptr<const DecodedClip> clip;
    ALuint id = 0;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<const DecodedClip*, Buffer> buffers_;
  int voices_ = 0;
};

}  // namespace vellura
