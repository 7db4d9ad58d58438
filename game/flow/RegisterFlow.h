#pragma once
namespace vellura {
// Registers the application flow's component types under their class names.
void RegisterFlowComponents();
}  // namespace vellura
