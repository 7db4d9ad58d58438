#pragma once
// A line check that detects once at least `need_line_num_` line objects lie in its
// rectangle; the flag latches until the next ClearAll.
#include "game/gameplay/LineCheckBase.h"

namespace vellura {

template <class T>
class TypeBuilder;

class LineCheckArea : public LineCheckBase {
 public:
  static void Describe(TypeBuilder<LineCheckArea>& t);

  void ClearAll() override;
  void Update() override;

  int need_line_num_ = 1;
  int current_line_num_ = 0;
};

}  // namespace vellura
