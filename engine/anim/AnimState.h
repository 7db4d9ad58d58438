#pragma once
// One state of an animator: the parameter value that selects it and the clip it
// plays (empty: it plays nothing).
#include <string>

#include "engine/core/FieldList.h"

namespace vellura {

struct AnimState {
  int value = 0;
  std::string clip;

  static void Describe(FieldList<AnimState>& f) { f.Field("value", &AnimState::value).Field("clip", &AnimState::clip); }
};

}  // namespace vellura
