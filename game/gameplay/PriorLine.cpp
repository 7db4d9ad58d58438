#include "game/gameplay/PriorLine.h"

#include "engine/core/GameObject.h"

namespace vellura {

void PriorLine::OnEnable() {
  is_calc_ = true;
  current_calc_index_ = 0;
  for (int i = 0; i < gameObject().childCount(); ++i) gameObject().GetChild(i).SetActive(false);
}

void PriorLine::FixedUpdate() {
  if (!is_calc_) return;
  GameObject& self = gameObject();
  for (int n = 0; n < LOOP_NUM; ++n) {
    // Without children there is nothing to reveal.
    if (current_calc_index_ < self.childCount()) self.GetChild(current_calc_index_).SetActive(true);
    ++current_calc_index_;
    // The last point is left hidden: the reveal stops one short.
    if (current_calc_index_ >= self.childCount() - 1) {
      is_calc_ = false;
      return;
    }
  }
}

}  // namespace vellura
