#pragma once
// Named one-shot sound effects from a table authored with the scene, all played
// on one audio source of its own so that they overlap. A game-specific subclass
// may extend the virtual operations.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"

namespace vellura {

class SoundSEBase : public Component {
 public:
  // One table entry: the effect's name, the volume it plays at (0 to 1), its sound.
  struct SeInfo {
    static void Describe(FieldList<SeInfo>& f) {
      f.Field("name", &SeInfo::name).Field("vol", &SeInfo::vol).Field("clip", &SeInfo::clip);
    }
    std::string name;
    float vol = 0.0f;
    AudioClip clip;
  };

  // A template so that a game's subclass declares the same scene fields.
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("se_list", &SoundSEBase::se_list).Field("seSource", &SoundSEBase::seSource);
    t.Field("enableSe", &SoundSEBase::enableSe);
    t.Operation("PlaySE", &SoundSEBase::PlaySE);
    t.Operation("StopSE", &SoundSEBase::StopSE);
  }

  void Start() override;
  void Update() override;

  virtual void Init() {}
  virtual void Step() {}
  virtual void PlaySE(const std::string& se_name);
  virtual void StopSE();
  virtual void SetEnableSe(bool enable);

  // The first entry of that name, or null.
  const SeInfo* FindSeInfo(const std::string& name) const;

  std::vector<SeInfo> se_list;  // searched in order
  Ref<AudioSource> seSource;
  bool enableSe = true;

 private:
  void LoadClips();
};

}  // namespace vellura
