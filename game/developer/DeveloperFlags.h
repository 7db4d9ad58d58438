#pragma once
// The developer settings that live for the whole run and are never saved: the
// debug overlay's display flag and the developer menu's day-of-week override.
// They belong to the world, so every new world starts with them off.
//
// While the display flag is on, the overlay is shown again at the end of every
// frame in which a game start switched it off, so a developer who turned it on
// in the developer menu sees it in every game; with the flag off (always, for
// players) nothing is shown.
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace vellura {

class DebugUI;

class DeveloperFlags : public WorldService {
 public:
  explicit DeveloperFlags(World& world) : WorldService(world) {}

  void OnEndOfFrame() override;

  bool display_ = false;  // whether the debug overlay shows its canvas
  int day_of_week_ = -1;  // -1: no override; 0..6: a day of the week

 private:
  Ref<DebugUI> overlay_;
};

}  // namespace vellura
