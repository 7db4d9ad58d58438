#pragma once
// Draws a pre-drawn line on screen step by step: when its object becomes active it
// hides its children, then shows them again, at most LOOP_NUM per fixed step. The
// last child stays hidden.
#include "engine/core/Component.h"

namespace vellura {

class PriorLine : public Component {
 public:
  static constexpr int LOOP_NUM = 5;

  void OnEnable() override;
  void FixedUpdate() override;

  int current_calc_index_ = 0;
  bool is_calc_ = false;
};

}  // namespace vellura
