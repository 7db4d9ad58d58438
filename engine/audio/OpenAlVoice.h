#pragma once
// A voice on an OpenAL source; the source keeps the playback state.
#include <AL/al.h>

#include "engine/audio/AudioVoice.h"

namespace vellura {

class OpenAlBackend;

class OpenAlVoice final : public AudioVoice {
 public:
  explicit OpenAlVoice(OpenAlBackend& backend);
  ~OpenAlVoice() override;

  void Play() override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  VoiceState state() const override;
  double time() const override;

 protected:
  void ApplyClip() override;
  void ApplyLoop() override;
  void ApplyGain() override;

 private:
  ALint SourceState() const;

  OpenAlBackend& backend_;
  ALuint source_ = 0;
};

}  // namespace vellura
