/*
 * Maps each orientation to its lock name; a value outside the enumerators falls through to "any".
 */
#include "engine/platform/OrientationLock.h"

namespace vellura {

const char* OrientationLock::For(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::kPortrait: return "portrait";
    case ScreenOrientation::kLandscape: return "landscape";
    case ScreenOrientation::kAny: return "any";
  }
  return "any";
}

}  // namespace vellura
