/*
 * Adds both developer component types to the shared registry, under the names "DebugUI" and
 * "DevTop".
 */
#include "game/developer/RegisterDeveloper.h"

#include "engine/core/ComponentRegistry.h"
#include "game/developer/DebugUI.h"
#include "game/developer/DevTop.h"

namespace vellura {

void RegisterDeveloperComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<DebugUI>("DebugUI");
  r.Add<DevTop>("DevTop");
}

}  // namespace vellura
