#pragma once
// The scene's audio source: a clip with loop and volume, play / pause / resume /
// stop, and overlapping one-shots, on the world's AudioDevice. It takes calls at
// any time, before its Awake and while its object is hidden, and keeps the
// settings; it only sounds while active and enabled, and hiding it stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/ComponentType.h"

namespace vellura {

class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const AudioClip& clip() const { return clip_; }
  // Loads the sound at once; if it cannot be loaded, throws and keeps the old clip.
  void SetClip(const AudioClip& clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Ignored while the source is hidden or disabled, as is PlayOneShot.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return player_ && player_->isPlaying(); }
  // Seconds into the clip.
  double time() const { return player_ ? player_->time() : 0.0; }
  void PlayOneShot(const AudioClip& clip, float volume_scale = 1.0f);

 private:
  AudioPlayer& Player();

  AudioClip clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool playOnAwake_ = true;
  std::unique_ptr<AudioPlayer> player_;  // made on first use, from the fields
};

}  // namespace vellura
