/*
 * Enters the shared component types in the registry under the names scene data gives as "type", so
 * these strings must match the scenes.
 */
#include "game/common/RegisterCommon.h"

#include "engine/core/ComponentRegistry.h"
#include "game/common/GlobalObject.h"
#include "game/common/LocalizedText.h"
#include "game/common/PlayerControl.h"

namespace vellura {

void RegisterCommonComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Add<GlobalObject>("GlobalObject");
  r.Add<PlayerControl>("PlayerControl");
  r.Add<LocalizedText>("LocalizedText");
}

}  // namespace vellura
