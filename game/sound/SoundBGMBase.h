#pragma once
// The background music: one looping clip on an audio source of its own, brought
// in after a short delay with a linear fade-in and taken out with a linear
// fade-out. A fade-out pauses the clip, so the next PlayBgm resumes it where it
// was (with the shorter resume fade-in).
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class SoundBGMBase : public Component {
 public:
  enum class BgmState : int32_t { Stop = 0, Delay = 1, FadeIn = 2, Play = 3, FadeOut = 4 };

  // A template so that a game's subclass declares the same scene fields.
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("BGM_DELAY_TIME", &SoundBGMBase::BGM_DELAY_TIME)
        .Field("BGM_FADE_IN_TIME", &SoundBGMBase::BGM_FADE_IN_TIME)
        .Field("BGM_FADE_IN_TIME_UNPAUSE", &SoundBGMBase::BGM_FADE_IN_TIME_UNPAUSE)
        .Field("BGM_FADE_OUT_TIME_DEAD", &SoundBGMBase::BGM_FADE_OUT_TIME_DEAD)
        .Field("BGM_FADE_OUT_TIME_CLEAR", &SoundBGMBase::BGM_FADE_OUT_TIME_CLEAR)
        .Field("bgm", &SoundBGMBase::bgm)
        .Field("max_bgm_vol", &SoundBGMBase::max_bgm_vol)
        .Field("bgmSource", &SoundBGMBase::bgmSource)
        .Field("bgm_vol_timer", &SoundBGMBase::bgm_vol_timer)
        .Field("fade_in_duration", &SoundBGMBase::fade_in_duration)
        .Field("fade_out_duration", &SoundBGMBase::fade_out_duration)
        .Field("bgm_state", &SoundBGMBase::bgm_state)
        .Field("isPlayingBGM", &SoundBGMBase::isPlayingBGM)
        .Field("enableBGM", &SoundBGMBase::enableBGM);
    t.Operation("PlayBgm", &SoundBGMBase::PlayBgm);
  }
  static const char* StateName(BgmState state);

  void Start() override;
  void Update() override;

  void PlayBgm();
  void StopBgm(float duration);
  void SetEnableBgm(bool isEnableBgm);

  // Seconds of game time; callers pass the two fade-out lengths to StopBgm.
  float BGM_DELAY_TIME = 0.5f;
  float BGM_FADE_IN_TIME = 5.0f;
  float BGM_FADE_IN_TIME_UNPAUSE = 1.0f;
  float BGM_FADE_OUT_TIME_DEAD = 3.0f;
  float BGM_FADE_OUT_TIME_CLEAR = 0.5f;
  AudioClip bgm;
  float max_bgm_vol = 0.0f;
  Ref<AudioSource> bgmSource;
  float bgm_vol_timer = 0.0f;
  float fade_in_duration = 0.0f;
  float fade_out_duration = 0.0f;
  BgmState bgm_state = BgmState::Stop;
  bool isPlayingBGM = false;
  bool enableBGM = true;

 private:
  void DelayStep(float dt);
  void FadeInStep(float dt);
  void FadeOutStep(float dt);
  void StartFadeOut(float duration);
};

}  // namespace vellura
