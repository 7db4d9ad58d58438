#pragma once
namespace vellura {
// Registers the component types every part of the game shares (GlobalObject).
void RegisterCommonComponents();
}  // namespace vellura
