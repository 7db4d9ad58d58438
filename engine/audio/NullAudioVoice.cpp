/*
 * Simulates playback with a state and a position, which Advance moves when the backend updates.
 */
#include "engine/audio/NullAudioVoice.h"

#include <cmath>

#include "engine/audio/NullAudioBackend.h"

namespace vellura {

NullAudioVoice::NullAudioVoice(NullAudioBackend& backend) : backend_(backend) { backend_.Add(*this); }

NullAudioVoice::~NullAudioVoice() { backend_.Remove(*this); }

void NullAudioVoice::Play() {
  time_ = 0.0;
  // Playing implies a clip with frames; Advance relies on that for clip() and a length above zero.
  state_ = clip() && clip()->frames() > 0 ? VoiceState::kPlaying : VoiceState::kStopped;
}

void NullAudioVoice::Pause() {
  if (state_ == VoiceState::kPlaying) state_ = VoiceState::kPaused;
}

void NullAudioVoice::Resume() {
  if (state_ == VoiceState::kPaused) state_ = VoiceState::kPlaying;
}

void NullAudioVoice::Stop() {
  state_ = VoiceState::kStopped;
  time_ = 0.0;
}

void NullAudioVoice::Advance(double dt_seconds) {
  if (state_ != VoiceState::kPlaying || dt_seconds <= 0) return;
  const double length = clip()->length();
  time_ += dt_seconds;
  if (time_ < length) return;
  if (loop()) {
    // Copes with steps longer than the clip: 4.5 s into a 2 s loop becomes 0.5 s.
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

}  // namespace vellura
