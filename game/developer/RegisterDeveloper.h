#pragma once
namespace vellura {
// Registers the developer tools' component types: the developer menu (DevTop)
// and the debug overlay (DebugUI).
void RegisterDeveloperComponents();
}  // namespace vellura
