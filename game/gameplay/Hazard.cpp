/*
 * A marker without data: its type description lists no fields.
 */
#include "game/gameplay/Hazard.h"

#include "engine/core/ComponentType.h"

namespace vellura {

void Hazard::Describe(TypeBuilder<Hazard>& /*t*/) {}

}  // namespace vellura
