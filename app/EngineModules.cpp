#include "app/EngineModules.h"

namespace vellura {

void RegisterEngineComponents() {}

}  // namespace vellura
