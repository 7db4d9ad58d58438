#pragma once
// Sounds made in code for the audio tests: a low rate keeps them tiny.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/DecodedClip.h"
#include "engine/audio/NullAudioBackend.h"

namespace vellura::test {

inline std::shared_ptr<const DecodedClip> SilentClip(const std::string& name, double seconds) {
  return std::make_shared<const DecodedClip>(name, 1, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000)));
}

// The null backend, keeping every voice it made so tests can look at gains and states.
class RecordingBackend final : public AudioBackend {
 public:
  std::unique_ptr<AudioVoice> CreateVoice() override {
    auto voice = inner_.CreateVoice();
    made.push_back(voice.get());
    return voice;
  }
  void Update(double dt_seconds) override { inner_.Update(dt_seconds); }
  int VoiceCount() const override { return inner_.VoiceCount(); }
  bool audible() const override { return false; }
  const char* name() const override { return "recording"; }

  std::vector<AudioVoice*> made;

 private:
  NullAudioBackend inner_;
};

}  // namespace vellura::test
