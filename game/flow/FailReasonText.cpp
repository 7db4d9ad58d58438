/*
 * Picks a text key from the helicopter's fail reason each time the object is enabled and hands it
 * to the LocalizedText beside it. A reason that changes while the line is showing appears only at
 * the next enabling.
 */
#include "game/flow/FailReasonText.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/common/LocalizedText.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"

namespace vellura {

void FailReasonText::Describe(TypeBuilder<FailReasonText>& t) {
  t.Field("game_view_", &FailReasonText::game_view_)
      .Field("building_", &FailReasonText::building_)
      .Field("helicopter_", &FailReasonText::helicopter_)
      .Field("hazard_", &FailReasonText::hazard_)
      .Field("line_end_", &FailReasonText::line_end_);
}

void FailReasonText::OnEnable() {
  if (!game_view_ || !game_view_->GetHelicopter()) return;
  gameObject().Require<LocalizedText>().SetKey(Wording(game_view_->GetHelicopter()->FailReason()));
}

const std::string& FailReasonText::Wording(const std::string& reason) const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string kNone;
  if (reason == "building") return building_;
  if (reason == "helicopter") return helicopter_;
  if (reason == "hazard") return hazard_;
  if (reason == "line_end") return line_end_;
  return kNone;
}

}  // namespace vellura
