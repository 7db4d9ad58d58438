#pragma once

namespace vellura {

// Registers every stage construction component type under its class name.
void RegisterStageComponents();

}  // namespace vellura
