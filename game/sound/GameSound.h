#pragma once
// The game's sound: hears the game events (GameEvents) and plays what the cue
// table of the scene gives for each, on the music and effect components. It
// also applies the player's stored sound switch at start and keeps a journal
// of what was heard for the state dump.
//
// Scene form:
//   {"type": "GameSound", "bgm_": "Sound/BGM", "se_": "Sound/SE",
//    "cues_": [{"event_": "Home", "music_": "play"},
//              {"event_": "rescue", "se_": "rescue"}]}
// An event without a cue is not heard; an effect asked for twice in one frame
// (two contacts of one crash) sounds once.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "game/sound/SoundBGMBase.h"
#include "game/sound/SoundCue.h"
#include "game/sound/SoundJournal.h"

namespace vellura {

class SoundSEBase;

class GameSound : public Component {
 public:
  static void Describe(TypeBuilder<GameSound>& t);
  // The sound part of a state dump: the music's state and volume, the switch,
  // and the journal; null when the scene has no GameSound.
  static nlohmann::json StateOf(World& world);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  void Hear(const std::string& event);
  const SoundJournal& journal() const { return journal_; }
  // The music is meant to be playing (the game is on); the switch brings it back then.
  bool musicWanted() const { return music_wanted_; }

  Ref<SoundBGMBase> bgm_;
  Ref<SoundSEBase> se_;
  std::vector<SoundCue> cues_;

 private:
  bool SoundedThisFrame(const std::string& se_name);
  void PlayEffect(const std::string& se_name);
  void PlayMusic(SoundCue::MUSIC music);
  bool MusicOnItsWay() const;
  void NoteMusicState();

  int listener_ = 0;
  bool music_wanted_ = false;
  int64_t sounded_frame_ = -1;
  std::vector<std::string> sounded_;  // the effects of that frame
  SoundBGMBase::BgmState noted_state_ = SoundBGMBase::BgmState::Stop;
  SoundJournal journal_;
};

}  // namespace vellura
