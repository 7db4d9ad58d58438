#pragma once
// Registers the animation module's component types with the scene files.
namespace vellura {

void RegisterAnimComponents();  // "Animator"

}  // namespace vellura
