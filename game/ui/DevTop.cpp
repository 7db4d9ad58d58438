/*
 * Keeps the callback for callback() to hand out, replacing any earlier one.
 */
#include "game/ui/DevTop.h"

namespace vellura {

void DevTop::StartDevTop(const CommandIntCallback& callback) { callback_ = callback; }

}  // namespace vellura
