#pragma once
// A barrier that shuts and opens on a cycle: its striped bar reaches from the post
// at `pos_` to `to_` while shut, draws back into the post, stays open, and comes
// out again. The cycle starts shut; `shut_share_` and `move_share_` are the parts
// of it the bar spends shut and drawing back (coming out takes as long), the rest
// it stays open.
//
// Scene form: {"type": "GateHazard", "shut_share_": 0.4, "move_share_": 0.1} on the
// template "Gate", with the children "Post" and "Arm": the arm turns toward `to_`,
// is stretched along its x to the bar's length and hidden while the gate is open;
// its collider and stripes span x from 0 to 1.
#include "game/gameplay/MovingHazard.h"

namespace vellura {

template <class T>
class TypeBuilder;

class GateHazard : public MovingHazard {
 public:
  static void Describe(TypeBuilder<GateHazard>& t);

  // How far the bar is out at `phase` of the cycle, 0 (open) to 1 (shut).
  float Reach(float phase) const;

  float shut_share_ = 0.4f;
  float move_share_ = 0.1f;

 protected:
  float ShowPhase(float phase) override;
};

}  // namespace vellura
