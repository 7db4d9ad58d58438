#pragma once
// A crane trolley that runs back and forth along its rail at flight height: from
// `pos_` to `to_` in the first half of its cycle and back in the second, at an
// even speed, so a player can time a line past it.
//
// Scene form: {"type": "PatrolHazard"} on the template "Patrol". The object itself
// moves, turned along the rail; its child "Rail" (drawing only) is kept lying
// along the whole path, so the player sees where the trolley will go.
#include "game/gameplay/MovingHazard.h"

namespace vellura {

template <class T>
class TypeBuilder;

class PatrolHazard : public MovingHazard {
 public:
  static void Describe(TypeBuilder<PatrolHazard>& t);

 protected:
  float ShowPhase(float phase) override;
};

}  // namespace vellura
