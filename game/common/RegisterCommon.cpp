#include "game/common/RegisterCommon.h"

#include "engine/core/ComponentRegistry.h"
#include "game/common/GlobalObject.h"

namespace vellura {

void RegisterCommonComponents() { ComponentRegistry::Instance().Add<GlobalObject>("GlobalObject"); }

}  // namespace vellura
