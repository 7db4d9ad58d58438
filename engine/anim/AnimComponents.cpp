/*
 * Makes Animator known to the component registry under its scene name.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace vellura {

void RegisterAnimComponents() { ComponentRegistry::Instance().Add<Animator>("Animator"); }

}  // namespace vellura
