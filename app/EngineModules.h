#pragma once
namespace vellura {
// Registers the component types of every engine module built into this binary.
void RegisterEngineComponents();
}  // namespace vellura
