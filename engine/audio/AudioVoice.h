#pragma once
// One sound playing on a backend: a clip, a loop flag and a gain. Backends keep
// the playback state; a clip that has run out reads as stopped.
#include <memory>

#include "engine/audio/DecodedClip.h"

namespace vellura {

enum class VoiceState { kStopped, kPlaying, kPaused };

class AudioVoice {
 public:
  AudioVoice() = default;
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;
  virtual ~AudioVoice() = default;

  // A new clip stops what was playing.
  void SetClip(std::shared_ptr<const DecodedClip> clip);
  void SetLoop(bool loop);
  void SetGain(float gain);
  const std::shared_ptr<const DecodedClip>& clip() const { return clip_; }
  bool loop() const { return loop_; }
  float gain() const { return gain_; }

  // Plays the clip from its start (nothing without a clip).
  virtual void Play() = 0;
  // Pauses a playing voice; anything else is left as it is.
  virtual void Pause() = 0;
  // Continues a paused voice where it was; anything else is left as it is.
  virtual void Resume() = 0;
  // Stops and rewinds.
  virtual void Stop() = 0;
  virtual VoiceState state() const = 0;
  // Seconds into the clip.
  virtual double time() const = 0;

 protected:
  virtual void ApplyClip() = 0;
  virtual void ApplyLoop() = 0;
  virtual void ApplyGain() = 0;

 private:
  std::shared_ptr<const DecodedClip> clip_;
  bool loop_ = false;
  float gain_ = 1.0f;
};

}  // namespace vellura
