#pragma once
// Where sound goes: a device (OpenAL) or nowhere (the null backend of headless
// runs and CI, which keeps time all the same). Voices must not outlive it.
#include <memory>

#include "engine/audio/AudioVoice.h"

namespace vellura {

class AudioBackend {
 public:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  virtual ~AudioBackend() = default;

  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
  // Once per frame, with the frame's game time.
  virtual void Update(double dt_seconds) = 0;
  virtual int VoiceCount() const = 0;
  // False for the null backend.
  virtual bool audible() const = 0;
  virtual const char* name() const = 0;
  // Holds every sound where it is (the window is minimised) and lets it go on;
  // a backend that cannot does nothing.
  virtual void SetHeld(bool /*held*/) {}
};

}  // namespace vellura
