/*
 * Connects a scene component to an AudioPlayer that Player() builds on first use from the
 * component's fields. Setters store the value and pass it on if a player exists, so settings made
 * earlier are picked up when it is built. Play, UnPause and PlayOneShot need the source active and
 * enabled; Pause and Stop only touch a player that is already there.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip_", &AudioSource::clip_);
  t.Field("loop_", &AudioSource::loop_);
  t.Field("volume_", &AudioSource::volume_);
  t.Field("playOnAwake_", &AudioSource::playOnAwake_);
  t.Operation("Play", &AudioSource::Play);
  t.Operation("Stop", &AudioSource::Stop);
}

// Loading here reports a sound that is missing or damaged when the scene starts,
// not when it first plays.
void AudioSource::Awake() { Player(); }

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  if (player_) player_->Stop();
}

void AudioSource::OnDestroy() { player_.reset(); }

AudioPlayer& AudioSource::Player() {
  if (!player_) {
    auto player = std::make_unique<AudioPlayer>(world().Get<AudioDevice>().backend());
    player->SetLoop(loop_);
    player->SetVolume(volume_);
    // Stored before the clip is resolved: if that throws, the player stays without a clip, and
    // later calls return it rather than load again.
    player_ = std::move(player);
    player_->SetClip(clip_.Resolve(world()));
  }
  return *player_;
}

void AudioSource::SetClip(const AudioClip& clip) {
  // Resolve fills the argument's own data, so the copy made next already carries the decoded
  // sound.
  auto data = clip.Resolve(world());
  clip_ = clip;
  if (player_) player_->SetClip(std::move(data));
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (player_) player_->SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (player_) player_->SetVolume(volume_);
}

void AudioSource::Play() {
  if (isActiveAndEnabled()) Player().Play();
}

void AudioSource::Pause() {
  if (player_) player_->Pause();
}

void AudioSource::UnPause() {
  if (player_ && isActiveAndEnabled()) player_->UnPause();
}

void AudioSource::Stop() {
  if (player_) player_->Stop();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume_scale) {
  if (!clip) throw EngineError("PlayOneShot without a clip on " + DebugName());
  if (isActiveAndEnabled()) Player().PlayOneShot(clip.Resolve(world()), volume_scale);
}

}  // namespace vellura
