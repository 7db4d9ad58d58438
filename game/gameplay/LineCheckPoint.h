#pragma once
// A line check that detects once any line object lies in its rectangle; the flag
// latches until the next ClearAll.
#include "game/gameplay/LineCheckBase.h"

namespace vellura {

class LineCheckPoint : public LineCheckBase {
 public:
  void ClearAll() override;
  void Update() override;
};

}  // namespace vellura
