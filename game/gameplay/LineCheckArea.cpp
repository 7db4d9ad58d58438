/*
 * Recounts the lines at each update; the count may fall again, but the flag stays set.
 */
#include "game/gameplay/LineCheckArea.h"

#include "engine/core/ComponentType.h"

namespace vellura {

void LineCheckArea::Describe(TypeBuilder<LineCheckArea>& t) {
  t.Field("need_line_num_", &LineCheckArea::need_line_num_);
}

void LineCheckArea::ClearAll() {
  Init();
  isdetection_ = false;
  current_line_num_ = 0;
}

void LineCheckArea::Update() {
  if (!isinit_) return;
  // Passing an int variable selects the counting overload.
  CheckLine(current_line_num_);
  if (current_line_num_ >= need_line_num_) isdetection_ = true;
}

}  // namespace vellura
