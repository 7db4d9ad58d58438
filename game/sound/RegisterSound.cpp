#include "game/sound/RegisterSound.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundBGMBase.h"
#include "game/sound/SoundSEBase.h"
#include "game/sound/SoundToggle.h"

namespace vellura {

void RegisterSoundComponents() {
  // The music and effect components add their audio source at run time.
  RegisterAudioComponents();
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<SoundBGMBase>("SoundBGMBase");
  r.Add<SoundSEBase>("SoundSEBase");
  r.Add<GameSound>("GameSound");
  r.Add<SoundToggle>("SoundToggle");
}

}  // namespace vellura
