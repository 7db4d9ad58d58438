/*
 * Adds each screen adaptation type to the shared component registry under the name that scene
 * files give as "type". SafeSpace goes in without its Lib namespace, so scenes use the short name.
 */
#include "game/screen_fit/ScreenFitComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screen_fit/Billboard.h"
#include "game/screen_fit/OrthographicResize.h"
#include "game/screen_fit/PerspectiveResize.h"
#include "game/screen_fit/SafeSpace.h"
#include "game/screen_fit/SimpleSafeArea.h"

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
