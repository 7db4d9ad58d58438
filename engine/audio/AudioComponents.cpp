/*
 * Adds AudioSource to the shared component registry under its scene name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace vellura {

void RegisterAudioComponents() { ComponentRegistry::Instance().Add<AudioSource>("AudioSource"); }

}  // namespace vellura
