/*
 * Owns the OpenAL device and context and shares one AL buffer among voices that ask for the same
 * clip. Buffers are found by clip address, with a weak pointer beside each, so the backend does
 * not keep a clip in memory by itself. Update and BufferFor delete buffers whose clip is gone.
 */
#include "engine/audio/OpenAlBackend.h"

#include "engine/audio/OpenAlVoice.h"
#include "engine/core/Error.h"

namespace vellura {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string& why_not) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    why_not = "no audio device opens";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    // A context may exist here without having become current; it must go before its device is
    // closed.
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    why_not = "the audio device gives no context";
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

void OpenAlBackend::SetHeld(bool held) {
#ifdef __EMSCRIPTEN__
  (void)held;  // the page suspends its audio contexts itself while it is hidden
#else
  using DeviceCall = void (*)(ALCdevice*);
  // The pause calls belong to an extension, so they are looked up at run time and may be absent.
  if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") != ALC_TRUE) return;
  const auto call =
      reinterpret_cast<DeviceCall>(alcGetProcAddress(device_, held ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
  if (call != nullptr) call(device_);
#endif
}

OpenAlBackend::~OpenAlBackend() {
  // The order matters: deleting buffers needs the context current, and the context is released
  // before it is destroyed.
  for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<AudioVoice> OpenAlBackend::CreateVoice() {
  auto voice = std::make_unique<OpenAlVoice>(*this);
  ++voices_;
  return voice;
}

void OpenAlBackend::Update(double /*dt_seconds*/) { ReleaseUnusedBuffers(); }

ALuint OpenAlBackend::BufferFor(const std::shared_ptr<const DecodedClip>& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
  ReleaseUnusedBuffers();  // a new clip may reuse a freed clip's address
  // OpenAL keeps an error until it is read; clearing it here stops an earlier one from being
  // blamed on this clip.
  alGetError();
  Buffer buffer{clip, 0};
  alGenBuffers(1, &buffer.id);
  const ALenum format = clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  alBufferData(buffer.id, format, clip->samples().data(),
               static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer.id);
    throw EngineError("audio: the device refused the sound " + clip->name());
  }
  buffers_[clip.get()] = buffer;
  return buffer.id;
}

// Voices keep their clip alive, so an expired clip is attached to no source.
void OpenAlBackend::ReleaseUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      // Erasing returns the next entry, so only the other branch steps on.
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vellura
