#pragma once
namespace vellura {

// The component types of the player's progress, by their class names.
void RegisterProgressComponents();

}  // namespace vellura
