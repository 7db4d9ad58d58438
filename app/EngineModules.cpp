/*
 * Makes the component types of the animation, audio, physics, render and UI modules known in one
 * call, which GameSession makes before loading its scene.
 */
#include "app/EngineModules.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace vellura {

void RegisterEngineComponents() {
  RegisterAnimComponents();
  RegisterAudioComponents();
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
}

}  // namespace vellura
