/*
 * Implements low::Value by returning the constant that High.h defines.
 */
#include "game/low/Low.h"

#include "game/high/High.h"

namespace low {
int Value() { return high::kValue; }
}  // namespace low
