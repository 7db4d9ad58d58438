#pragma once
// The silent backend: used when no device opens and in every headless run.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace vellura {

class NullAudioVoice;

class NullAudioBackend final : public AudioBackend {
 public:
  std::unique_ptr<AudioVoice> CreateVoice() override;
  void Update(double dt_seconds) override;
  int VoiceCount() const override { return static_cast<int>(voices_.size()); }
  bool audible() const override { return false; }
  const char* name() const override { return "null"; }

 private:
  friend class NullAudioVoice;
  void Add(NullAudioVoice& voice) { voices_.push_back(&voice); }
  void Remove(NullAudioVoice& voice);

  std::vector<NullAudioVoice*> voices_;
};

}  // namespace vellura
