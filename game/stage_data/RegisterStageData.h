#pragma once

namespace vellura {

// The resource loaders, the map sheets and the grid map builder.
void RegisterStageDataComponents();

}  // namespace vellura
