/*
 * Adds five component types to the shared registry, each under its bare class name: SafeSpace
 * lives in the namespace Lib, yet its registered name leaves that out.
 */
#include "game/ui/ScreenFitComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/Billboard.h"
#include "game/ui/OrthographicResize.h"
#include "game/ui/PerspectiveResize.h"
#include "game/ui/SafeSpace.h"
#include "game/ui/SimpleSafeArea.h"

namespace vellura {

void RegisterScreenFitComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<OrthographicResize>("OrthographicResize");
  r.Add<PerspectiveResize>("PerspectiveResize");
  r.Add<SimpleSafeArea>("SimpleSafeArea");
  r.Add<Lib::SafeSpace>("SafeSpace");
  r.Add<Billboard>("Billboard");
}

}  // namespace vellura
