#pragma once
// What a headless run reports of the stage being played: the stage built, each
// helicopter and each person, with their places projected through the main
// camera into pixels (bottom-left origin), so a script can draw strokes. Each
// helicopter, person, building and the landing pad also carries its "rect" on
// screen, and each person its shown label's, so a test can see a stage read.
// Each moving hazard in "hazards" tells where it is in its cycle and carries the
// "rect" of all its colliders together, where it stands now.
#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

namespace vellura {

class GameView;
class World;

class StageState {
 public:
  // The stage view of the scene, or null when the scene has none.
  static Ref<GameView> FindView(World& world);
  // Adds "stage", "helicopters", "people", "buildings", "hazards", "landing" and
  // "fail_reason" (null while nothing failed) to `dump`.
  static void AddTo(World& world, nlohmann::json& dump);
};

}  // namespace vellura
