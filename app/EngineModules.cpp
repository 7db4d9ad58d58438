#include "app/EngineModules.h"

#include "engine/audio/AudioComponents.h"

namespace vellura {

void RegisterEngineComponents() { RegisterAudioComponents(); }

}  // namespace vellura
