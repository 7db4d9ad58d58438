#pragma once
// The layout record of one helicopter of a stage. Authored with the stage, except
// `action_`, which the fleet writes when it makes the helicopter.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace vellura {

class HelicopterAction;

struct HelicopterInfo {
  int type = 0;                   // colour index: selects the template
  Vector3 start_pos_{0, 0, 0};    // waiting position; a press near it selects the helicopter
  Vector3 spawn_pos_{0, 0, 0};    // where the helicopter is placed when it is made
  Ref<HelicopterAction> action_;  // the helicopter made from this record (not authored)

  static void Describe(FieldList<HelicopterInfo>& f) {
    f.Field("type", &HelicopterInfo::type)
        .Field("start_pos_", &HelicopterInfo::start_pos_)
        .Field("spawn_pos_", &HelicopterInfo::spawn_pos_);
  }
};

}  // namespace vellura
