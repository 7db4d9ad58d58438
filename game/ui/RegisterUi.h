#pragma once
namespace vellura {
// Registers the game's user-interface component types under their class names
// (the engine's widgets register themselves in engine/ui).
void RegisterGameUiComponents();
}  // namespace vellura
