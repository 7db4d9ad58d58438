/*
 * Turns game events into effect and music calls through the scene's cue table, and journals what
 * came of them. Hear sends each matching cue to PlayEffect and PlayMusic, then notes the music's
 * state. LateUpdate notes it again, because the music component also changes state on its own
 * timer. StateOf reads that journal and the live music state for the dump.
 */
#include "game/sound/GameSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/common/GameEvents.h"
#include "game/sound/SoundSEBase.h"
#include "game/sound/SoundSetting.h"

namespace vellura {

void GameSound::Describe(TypeBuilder<GameSound>& t) {
  t.Field("bgm_", &GameSound::bgm_).Field("se_", &GameSound::se_).Field("cues_", &GameSound::cues_);
}

nlohmann::json GameSound::StateOf(World& world) {
  Ref<GameSound> sound = world.FindObjectOfType<GameSound>(true);
  if (!sound) return nullptr;
  const Store& store = world.Get<Store>();
  nlohmann::json state = {{"enabled", SoundSetting::IsEnabled(store)},
                          {"music_on", SoundSetting::MusicOn(store)},
                          {"effects_on", SoundSetting::EffectsOn(store)},
                          {"heard", sound->journal().ToJson()}};
  if (SoundBGMBase* bgm = sound->bgm_.get()) {
    state["music"] = SoundBGMBase::StateName(bgm->bgm_state);
    state["music_volume"] = bgm->bgmSource ? bgm->bgmSource->volume() : 0.0f;
  }
  return state;
}

void GameSound::OnEnable() {
  listener_ = world().Get<GameEvents>().Listen([this](const std::string& event) { Hear(event); });
}

void GameSound::OnDisable() { world().Get<GameEvents>().Unlisten(listener_); }

void GameSound::Start() { SoundSetting::ApplyStored(world().Get<Store>(), *bgm_, *se_); }

void GameSound::LateUpdate() { NoteMusicState(); }

void GameSound::Hear(const std::string& event) {
  for (const SoundCue& cue : cues_) {
    // The walk goes on after a match, so several cues for one event all run, in table order.
    if (cue.event_ != event) continue;
    if (!cue.se_.empty()) PlayEffect(cue.se_);
    world().Invoke(*this, "the music cue", [&] { PlayMusic(cue.music_); });
  }
  NoteMusicState();
}

bool GameSound::SoundedThisFrame(const std::string& se_name) {
  const int64_t frame = world().time().FrameCount();
  // The list holds the names of one frame only; the first query in a later frame empties it.
  if (frame != sounded_frame_) {
    sounded_frame_ = frame;
    sounded_.clear();
  }
  return std::find(sounded_.begin(), sounded_.end(), se_name) != sounded_.end();
}

// Each effect is its own handler call: a sound that fails to play writes one
// error line and the next cue still sounds.
void GameSound::PlayEffect(const std::string& se_name) {
  world().Invoke(*this, "PlaySE", [&] {
    // An effect that is switched off or unknown is still passed to PlaySE, but it is neither
    // journaled nor counted as sounded.
    const bool audible = se_->enableSe && se_->FindSeInfo(se_name) != nullptr;
    if (audible && SoundedThisFrame(se_name)) return;
    se_->PlaySE(se_name);
    if (!audible) return;
    sounded_.push_back(se_name);
    journal_.Add(world().time().FrameCount(), "se", se_name);
  });
}

void GameSound::PlayMusic(SoundCue::MUSIC music) {
  switch (music) {
    case SoundCue::MUSIC::NONE: return;
    case SoundCue::MUSIC::PLAY:
      // Set even when PlayBgm returns early because the music is disabled, so that a later resume
      // cue knows the music is wanted.
      music_wanted_ = true;
      // A restart while the music plays (the reset button) keeps it going.
      if (!MusicOnItsWay()) bgm_->PlayBgm();
      return;
    case SoundCue::MUSIC::RESUME:
      // Acts only if a play cue came after the last stop cue; otherwise the music stays silent.
      if (music_wanted_ && !MusicOnItsWay()) bgm_->PlayBgm();
      return;
    case SoundCue::MUSIC::STOP_CLEAR:
      music_wanted_ = false;
      bgm_->StopBgm(bgm_->BGM_FADE_OUT_TIME_CLEAR);
      return;
    case SoundCue::MUSIC::STOP_DEAD:
      music_wanted_ = false;
      bgm_->StopBgm(bgm_->BGM_FADE_OUT_TIME_DEAD);
      return;
  }
}

bool GameSound::MusicOnItsWay() const {
  using State = SoundBGMBase::BgmState;
  const State s = bgm_->bgm_state;
  // FadeOut is left out on purpose of this test: a play cue during a fade-out calls PlayBgm, which
  // goes back to Delay.
  return s == State::Delay || s == State::FadeIn || s == State::Play;
}

void GameSound::NoteMusicState() {
  const SoundBGMBase* bgm = bgm_.get();
  // Only a change since the last note is journaled, and the initial Stop is not, as noted_state_
  // starts there.
  if (bgm == nullptr || bgm->bgm_state == noted_state_) return;
  noted_state_ = bgm->bgm_state;
  journal_.Add(world().time().FrameCount(), "bgm", SoundBGMBase::StateName(noted_state_));
}

}  // namespace vellura
