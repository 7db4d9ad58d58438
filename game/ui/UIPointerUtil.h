#pragma once
// Whether the pointer is over the user interface, for code that must not treat a
// touch on a button as a touch on the stage.
#include <vector>

#include "engine/ui/UiRaycastHit.h"

namespace vellura {

class World;

namespace UI {

class UIPointerUtil {
 public:
  // True when `world` has a user-interface event system and at least one element
  // takes a hit at the current pointer position.
  static bool IsPointerOverUIObject(World& world);
  // Those elements, topmost first as the event system orders them; empty without
  // an event system.
  static std::vector<UiRaycastHit> GetPointerOverUIObjects(World& world);
};

}  // namespace UI
}  // namespace vellura
