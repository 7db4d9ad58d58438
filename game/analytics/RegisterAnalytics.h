#pragma once
namespace vellura {
// Registers the analytics subsystem's component types under their class names.
void RegisterAnalyticsComponents();
}  // namespace vellura
