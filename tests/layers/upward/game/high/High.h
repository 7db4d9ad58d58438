/*
 * Supplies the constant that low::Value returns, and itself includes Low.h.
 */
#pragma once
#include "game/low/Low.h"

namespace high {
inline constexpr int kValue = 1;
}
