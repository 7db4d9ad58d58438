#pragma once
// One stage as it is authored: its layout record and the reference solution, the
// strokes a player would draw to clear it. Sits on the stage's scenery object, so
// that a stage is one small file.
//
// A stroke is a list of waypoints on the ground, [x, z] in world units. The stage
// validator lifts each onto the drawing surface and projects it through the main
// camera, so a solution survives camera and screen-shape changes. The first
// waypoint must lie within the drawing component's start range of the helicopter's
// waiting position; strokes are drawn in list order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/stage/StageInfo.h"

namespace vellura {

template <class T>
class TypeBuilder;

class StageRecord : public Component {
 public:
  static void Describe(TypeBuilder<StageRecord>& t);

  StageInfo stage_info_;
  std::vector<std::vector<Vector2>> solution_;
};

}  // namespace vellura
