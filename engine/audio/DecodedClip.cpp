/*
 * Checks the format once at construction, so frames() and length() can divide without testing for
 * zero.
 */
#include "engine/audio/DecodedClip.h"

#include "engine/core/Error.h"

namespace vellura {

DecodedClip::DecodedClip(std::string name, int channels, int sample_rate, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sample_rate), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2)
    throw EngineError(name_ + ": " + std::to_string(channels_) + " channels (only mono and stereo play)");
  if (sampleRate_ <= 0) throw EngineError(name_ + ": sample rate " + std::to_string(sampleRate_));
  // Stereo needs an even count: 7 samples would be three frames and a half.
  if (samples_.size() % static_cast<size_t>(channels_) != 0) throw EngineError(name_ + ": samples split a frame");
}

}  // namespace vellura
