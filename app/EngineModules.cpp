#include "app/EngineModules.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"

namespace vellura {

void RegisterEngineComponents() {
  RegisterAnimComponents();
  RegisterAudioComponents();
}

}  // namespace vellura
