#pragma once
namespace vellura {
// Registers the screen adaptation components under their class names:
// OrthographicResize, PerspectiveResize, SimpleSafeArea, SafeSpace, Billboard.
void RegisterScreenFitComponents();
}  // namespace vellura
