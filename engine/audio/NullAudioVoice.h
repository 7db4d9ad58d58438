#pragma once
// A voice of the null backend: no sound, but the same states and a position that
// runs with game time, so sound logic behaves exactly as with a device.
#include "engine/audio/AudioVoice.h"

namespace vellura {

class NullAudioBackend;

class NullAudioVoice final : public AudioVoice {
 public:
  explicit NullAudioVoice(NullAudioBackend& backend);
  ~NullAudioVoice() override;

  void Play() override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  VoiceState state() const override { return state_; }
  double time() const override { return time_; }

  // Moves a playing voice on; a clip that runs out stops unless it loops.
  void Advance(double dt_seconds);

 protected:
  void ApplyClip() override {}
  void ApplyLoop() override {}
  void ApplyGain() override {}

 private:
  NullAudioBackend& backend_;
  VoiceState state_ = VoiceState::kStopped;
  double time_ = 0.0;
};

}  // namespace vellura
