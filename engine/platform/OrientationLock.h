#pragma once
// The orientation the game asks of the display (Screen::orientation) as the
// browser's screen.orientation.lock names it. Browsers grant a lock only in full
// screen (an installed app, whose manifest already asks for portrait) and refuse
// it elsewhere. A desktop window has no orientation, so the desktop reads none.
#include "engine/core/Screen.h"

namespace vellura {

struct OrientationLock {
  static const char* For(ScreenOrientation orientation);
};

}  // namespace vellura
