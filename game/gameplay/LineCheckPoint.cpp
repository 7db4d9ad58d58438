/*
 * Sets its flag at the first line found, ending the search there.
 */
#include "game/gameplay/LineCheckPoint.h"

namespace vellura {

void LineCheckPoint::ClearAll() {
  Init();
  isdetection_ = false;
}

void LineCheckPoint::Update() {
  if (!isinit_) return;
  if (CheckLine(false)) isdetection_ = true;
}

}  // namespace vellura
