/*
 * Adds DynamicLine to the shared registry under the name that lookups must use.
 */
#include "game/geometry/GeometryComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/geometry/DynamicLine.h"

namespace vellura {

void RegisterGeometryComponents() { ComponentRegistry::Instance().Add<DynamicLine>("DynamicLine"); }

}  // namespace vellura
