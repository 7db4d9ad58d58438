#pragma once

namespace vellura {

// Registers every gameplay component type under its class name.
void RegisterGameplayComponents();

}  // namespace vellura
