#pragma once
// The templates a controller copies by colour (its org_): the children "Red",
// "Blue", "Green" and "Purple" of its "Sources". A colour comes from the stage
// records, so the lookup by colour is checked: a colour outside 0..3, or one whose
// template is missing from the scene, is one error line naming it where a stage
// needs it, and the stages that need neither still play.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

class ColorTemplates {
 public:
  static constexpr int kColors = 4;
  using Array = std::array<Ref<GameObject>, kColors>;

  // Each template found under `sources`; a missing one stays null.
  static void Find(Array& org, const GameObject& sources);
  // The template of `color`; `what` names the record's kind in the error
  // ("helicopter", "person"). A colour outside 0..3 is an out-of-range error, a
  // missing template an EngineError.
  static const GameObject& Of(const Array& org, int color, const char* what);
};

}  // namespace vellura
