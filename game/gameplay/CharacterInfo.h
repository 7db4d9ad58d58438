#pragma once
// The layout record of one person of a stage. Authored with the stage, except
// `action_`, which the character controller writes when it makes the person.
#include "engine/core/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace vellura {

class CharacterAction;

struct CharacterInfo {
  int type = 0;                  // colour index: selects the template
  Vector3 start_pos_{0, 0, 0};   // where the person stands
  Ref<CharacterAction> action_;  // the person made from this record (not authored)

  static void Describe(FieldList<CharacterInfo>& f) {
    f.Field("type", &CharacterInfo::type).Field("start_pos_", &CharacterInfo::start_pos_);
  }
};

}  // namespace vellura
