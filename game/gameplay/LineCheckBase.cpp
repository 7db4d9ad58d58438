/*
 * Tests the positions of the drawn line objects against a rectangle centred on this object. Init
 * must run first, since the size is zero until then and nothing lies inside.
 */
#include "game/gameplay/LineCheckBase.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/DrawLine.h"

namespace vellura {

void LineCheckBase::Init() {
  if (isinit_) return;
  // Read once, so later scaling has no effect, while the centre is read at each test.
  range_ = transform().localScale();
  isinit_ = true;
}

bool LineCheckBase::Inside(const Vector3& position) const {
  // The rectangle lies in the x-y plane; z does not matter.
  const Vector3 centre = transform().position();
  const float hx = 0.5f * range_.x;
  const float hy = 0.5f * range_.y;
  // Edges are outside: with centre 0 and width 2, x = 1 does not count.
  return centre.x - hx < position.x && position.x < centre.x + hx && centre.y - hy < position.y &&
         position.y < centre.y + hy;
}

void LineCheckBase::CheckLine(int& line_num) const {
  line_num = 0;
  if (!drawline_) return;
  for (const Ref<GameObject>& line : drawline_->GetLineList())
    if (line && Inside(line->transform().position())) ++line_num;
}

bool LineCheckBase::CheckLine(bool isloop) const {
  if (!drawline_) return false;
  bool hit = false;
  for (const Ref<GameObject>& line : drawline_->GetLineList()) {
    if (!line || !Inside(line->transform().position())) continue;
    if (!isloop) return true;
    hit = true;
  }
  return hit;
}

}  // namespace vellura
