#include "game/sound/SoundSEBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {

void SoundSEBase::Start() {
  AudioSource& source = gameObject().AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  seSource = &source;
  LoadClips();
  Init();
}

void SoundSEBase::Update() { Step(); }

// Decoding every effect now reports a missing or damaged sound at start, by its
// entry, and spares the first play of each effect the decoding.
void SoundSEBase::LoadClips() {
  for (const SeInfo& info : se_list) {
    world().Invoke(*this, ("loading the effect '" + info.name + "'").c_str(), [&] { info.clip.Resolve(world()); });
  }
}

void SoundSEBase::PlaySE(const std::string& se_name) {
  if (!enableSe) return;
  const SeInfo* info = FindSeInfo(se_name);
  if (info == nullptr) {
    log().Info("================ SE NOT FOUND [" + se_name + "]");
    return;
  }
  seSource->SetVolume(info->vol);
  seSource->PlayOneShot(info->clip);
}

void SoundSEBase::StopSE() {
  if (seSource && seSource->isPlaying()) seSource->Stop();
}

void SoundSEBase::SetEnableSe(bool enable) {
  enableSe = enable;
  if (!enable) StopSE();
}

const SoundSEBase::SeInfo* SoundSEBase::FindSeInfo(const std::string& name) const {
  for (const SeInfo& info : se_list)
    if (info.name == name) return &info;
  return nullptr;
}

}  // namespace vellura
