/*
 * Fills the one shared component registry with the screens' components. The strings are the names
 * scene data gives under "type", so renaming one breaks the scenes that use it.
 */
#include "game/ui/RegisterUi.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/ClickDetector.h"
#include "game/ui/GameUI.h"
#include "game/ui/HomeUI.h"
#include "game/ui/LanguageSwitch.h"
#include "game/ui/Notice.h"
#include "game/ui/SettingSwitch.h"
#include "game/ui/SpeedControl.h"

namespace vellura {

void RegisterGameUiComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<GameUI>("GameUI");
  r.Add<HomeUI>("HomeUI");
  r.Add<ClickDetector>("ClickDetector");
  r.Add<SettingSwitch>("SettingSwitch");
  r.Add<Notice>("Notice");
  r.Add<SpeedControl>("SpeedControl");
  r.Add<LanguageSwitch>("LanguageSwitch");
}

}  // namespace vellura
