#pragma once
// "--safe-area X,Y,W,H": a notch to test with, in pixels from the bottom-left.
#include <string>

#include "engine/core/Screen.h"

namespace vellura {

// Throws std::invalid_argument with a message for the user.
Rect ParseSafeArea(const std::string& text);

}  // namespace vellura
