#include "game/sound/SoundBGMBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {

namespace {

// The part of a fade still to go, from 1 down to 0. A fade of no length is
// already over, so a zero fade time in the scene never divides by zero.
float PartLeft(float remaining, float duration) { return duration > 0.0f ? remaining / duration : 0.0f; }

// The fade-out disables the music in this time when the player turns it off.
constexpr float kDisableFadeTime = 0.2f;

}  // namespace

const char* SoundBGMBase::StateName(BgmState state) {
  switch (state) {
    case BgmState::Stop: return "Stop";
    case BgmState::Delay: return "Delay";
    case BgmState::FadeIn: return "FadeIn";
    case BgmState::Play: return "Play";
    case BgmState::FadeOut: return "FadeOut";
  }
  return "?";
}

void SoundBGMBase::Start() {
  AudioSource& source = gameObject().AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);  // the music waits for PlayBgm
  bgmSource = &source;
  source.SetLoop(true);
  source.SetClip(bgm);
}

void SoundBGMBase::Update() {
  const float dt = static_cast<float>(world().time().DeltaTime());
  switch (bgm_state) {
    case BgmState::Delay: DelayStep(dt); break;
    case BgmState::FadeIn: FadeInStep(dt); break;
    case BgmState::FadeOut: FadeOutStep(dt); break;
    case BgmState::Stop:
    case BgmState::Play: break;
  }
}

void SoundBGMBase::PlayBgm() {
  if (!enableBGM) return;
  bgm_state = BgmState::Delay;
  bgm_vol_timer = BGM_DELAY_TIME;
  // Before Start there is no source yet, and so nothing that plays.
  if (bgmSource && bgmSource->isPlaying()) bgmSource->Pause();
}

void SoundBGMBase::StopBgm(float duration) { StartFadeOut(duration); }

void SoundBGMBase::SetEnableBgm(bool isEnableBgm) {
  enableBGM = isEnableBgm;
  if (!isEnableBgm) StartFadeOut(kDisableFadeTime);
}

void SoundBGMBase::StartFadeOut(float duration) {
  bgm_vol_timer = duration;
  fade_out_duration = duration;
  bgm_state = BgmState::FadeOut;
}

void SoundBGMBase::DelayStep(float dt) {
  bgm_vol_timer -= dt;
  if (bgm_vol_timer > 0.0f) return;
  bgm_state = BgmState::FadeIn;
  bgmSource->SetVolume(0.0f);
  if (isPlayingBGM) {
    bgm_vol_timer = fade_in_duration = BGM_FADE_IN_TIME_UNPAUSE;
    bgmSource->UnPause();
  } else {
    isPlayingBGM = true;
    bgm_vol_timer = fade_in_duration = BGM_FADE_IN_TIME;
    bgmSource->Play();
  }
}

void SoundBGMBase::FadeInStep(float dt) {
  bgm_vol_timer -= dt;
  if (bgm_vol_timer <= 0.0f) {
    bgm_vol_timer = 0.0f;
    bgm_state = BgmState::Play;
  }
  bgmSource->SetVolume(max_bgm_vol * (1.0f - PartLeft(bgm_vol_timer, fade_in_duration)));
}

void SoundBGMBase::FadeOutStep(float dt) {
  bgm_vol_timer -= dt;
  if (bgm_vol_timer <= 0.0f) {
    bgm_vol_timer = 0.0f;
    bgm_state = BgmState::Stop;
    bgmSource->Pause();
  }
  // A fade-out never raises the volume: music that is already quieter than the
  // line keeps its level until the line comes down to it.
  const float target = PartLeft(bgm_vol_timer, fade_out_duration) * max_bgm_vol;
  if (bgmSource->volume() >= target) bgmSource->SetVolume(target);
}

}  // namespace vellura
