#pragma once
// Makes the geometry subsystem's component (DynamicLine) known to scene files
// and AddComponent. Safe to call more than once.
namespace vellura {

void RegisterGeometryComponents();

}  // namespace vellura
