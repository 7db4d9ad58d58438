#include "game/ui/RegisterUi.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/ClickDetector.h"
#include "game/ui/DebugUI.h"
#include "game/ui/DevTop.h"
#include "game/ui/GameUI.h"
#include "game/ui/HomeUI.h"
#include "game/ui/ScreenFitComponents.h"

namespace vellura {

void RegisterGameUiComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<GameUI>("GameUI");
  r.Add<HomeUI>("HomeUI");
  r.Add<ClickDetector>("ClickDetector");
  r.Add<DebugUI>("DebugUI");
  r.Add<DevTop>("DevTop");
  RegisterScreenFitComponents();
}

}  // namespace vellura
