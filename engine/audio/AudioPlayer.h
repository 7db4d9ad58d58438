#pragma once
// What an audio source does, apart from the scene: one clip with loop and volume,
// play / pause / resume / stop, and one-shot plays that overlap the clip and
// each other. Volume is the source's: it scales the one-shots still sounding too.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace vellura {

class AudioPlayer {
 public:
  // One-shots sounding at once; a further one cuts the oldest.
  static constexpr int kMaxOneShots = 16;

  explicit AudioPlayer(AudioBackend& backend);

  void SetClip(std::shared_ptr<const DecodedClip> clip);  // stops the clip
  const std::shared_ptr<const DecodedClip>& clip() const { return clip_->clip(); }
  void SetLoop(bool loop) { clip_->SetLoop(loop); }
  bool loop() const { return clip_->loop(); }
  void SetVolume(float volume);  // clamped to [0, 1]
  float volume() const { return volume_; }

  // The clip from its start; one-shots go on (paused ones resume).
  void Play();
  // Everything this player sounds, the one-shots too.
  void Pause();
  void UnPause();
  // Cuts the clip and every one-shot.
  void Stop();
  // True while the clip or any one-shot sounds (not while paused).
  bool isPlaying() const;
  // Seconds into the clip.
  double time() const { return clip_->time(); }

  // Plays `clip` once at volume × `volume_scale`, over whatever already sounds.
  void PlayOneShot(std::shared_ptr<const DecodedClip> clip, float volume_scale = 1.0f);
  int oneShotsSounding() const;

 private:
  struct OneShot {
    std::unique_ptr<AudioVoice> voice;
    float scale = 1.0f;
    uint64_t started = 0;
  };
  OneShot& FreeOneShot();
  template <class F>
  void ForEachVoice(F&& call);

  AudioBackend& backend_;
  std::unique_ptr<AudioVoice> clip_;
  std::vector<OneShot> oneShots_;
  float volume_ = 1.0f;
  uint64_t shotsStarted_ = 0;
};

}  // namespace vellura
