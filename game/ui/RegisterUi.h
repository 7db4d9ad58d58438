#pragma once
namespace vellura {
// Registers the user-interface subsystem's component types under their class names.
void RegisterUiComponents();
}  // namespace vellura
