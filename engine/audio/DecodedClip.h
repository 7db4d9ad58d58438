#pragma once
// A sound decoded into memory: 16-bit samples, channels interleaved. Immutable,
// so players, backends and the clip cache share one copy.
#include <cstdint>
#include <string>
#include <vector>

namespace vellura {

class DecodedClip {
 public:
  // Throws EngineError unless there are one or two channels, a positive rate and
  // whole frames.
  DecodedClip(std::string name, int channels, int sample_rate, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  // Length in seconds.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<int16_t> samples_;
};

}  // namespace vellura
