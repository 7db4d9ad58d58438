/*
 * Drives one lasting voice for the clip and a pool of voices for one-shots, all made by the same
 * backend. Pause, UnPause and Stop reach the whole pool, while Play restarts the clip alone.
 * PlayOneShot takes a voice from FreeOneShot, stamps it with a rising number and sets it up
 * afresh; the stamps decide which shot is cut when the pool is full.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace vellura {

AudioPlayer::AudioPlayer(AudioBackend& backend) : backend_(backend), clip_(backend.CreateVoice()) {}

template <class F>
void AudioPlayer::ForEachVoice(F&& call) {
  call(*clip_);
  for (OneShot& shot : oneShots_) call(*shot.voice);
}

void AudioPlayer::SetClip(std::shared_ptr<const DecodedClip> clip) { clip_->SetClip(std::move(clip)); }

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  clip_->SetGain(volume_);
  // Recomputed from each shot's own scale: volume 0.5 and scale 0.5 give gain 0.25.
  for (OneShot& shot : oneShots_) shot.voice->SetGain(volume_ * shot.scale);
}

void AudioPlayer::Play() {
  clip_->Play();
  for (OneShot& shot : oneShots_) shot.voice->Resume();
}

void AudioPlayer::Pause() {
  ForEachVoice([](AudioVoice& v) { v.Pause(); });
}

void AudioPlayer::UnPause() {
  ForEachVoice([](AudioVoice& v) { v.Resume(); });
}

void AudioPlayer::Stop() {
  ForEachVoice([](AudioVoice& v) { v.Stop(); });
}

bool AudioPlayer::isPlaying() const {
  if (clip_->state() == VoiceState::kPlaying) return true;
  return oneShotsSounding() > 0;
}

int AudioPlayer::oneShotsSounding() const {
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [](const OneShot& s) { return s.voice->state() == VoiceState::kPlaying; }));
}

void AudioPlayer::PlayOneShot(std::shared_ptr<const DecodedClip> clip, float volume_scale) {
  if (!clip) throw EngineError("PlayOneShot without a clip");
  OneShot& shot = FreeOneShot();
  shot.scale = std::clamp(volume_scale, 0.0f, 1.0f);
  shot.started = ++shotsStarted_;
  // Setting the clip also stops whatever a reused voice was still playing.
  shot.voice->SetClip(std::move(clip));
  shot.voice->SetGain(volume_ * shot.scale);
  shot.voice->Play();
}

// A voice that has finished, a new one while there is room, or else the oldest.
AudioPlayer::OneShot& AudioPlayer::FreeOneShot() {
  // A paused shot is not stopped, so it is not free here, yet it can still be the oldest and be
  // cut below.
  for (OneShot& shot : oneShots_)
    if (shot.voice->state() == VoiceState::kStopped) return shot;
  if (static_cast<int>(oneShots_.size()) < kMaxOneShots) {
    oneShots_.push_back({backend_.CreateVoice(), 1.0f, 0});
    return oneShots_.back();
  }
  return *std::min_element(oneShots_.begin(), oneShots_.end(),
                           [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
}

}  // namespace vellura
