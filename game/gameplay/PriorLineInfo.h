#pragma once
// One pre-drawn line of a stage: the colour of the helicopter that flies it and
// the line parent whose children, in order, are its points.
#include "engine/core/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

struct PriorLineInfo {
  int color_ = -1;
  Ref<GameObject> parent_;

  static void Describe(FieldList<PriorLineInfo>& f) {
    f.Field("color_", &PriorLineInfo::color_).Field("parent_", &PriorLineInfo::parent_);
  }
};

}  // namespace vellura
