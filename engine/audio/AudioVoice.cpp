/*
 * Stores the settings common to all voices and calls an Apply hook after each change, so the hook
 * reads the new value.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>

namespace vellura {

void AudioVoice::SetClip(std::shared_ptr<const DecodedClip> clip) {
  // Stops while the old clip is still in place.
  Stop();
  std::shared_ptr<const DecodedClip> previous = std::move(clip_);
  clip_ = std::move(clip);
  try {
    ApplyClip();
  } catch (...) {
    clip_ = std::move(previous);  // a clip the backend refused changes nothing
    ApplyClip();
    throw;
  }
}

void AudioVoice::SetLoop(bool loop) {
  loop_ = loop;
  ApplyLoop();
}

void AudioVoice::SetGain(float gain) {
  gain_ = std::clamp(gain, 0.0f, 1.0f);
  ApplyGain();
}

}  // namespace vellura
