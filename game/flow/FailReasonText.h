#pragma once
// The line of the failure screen that says why the flight failed, in a few
// words: its LocalizedText shows the scene's key of the player's texts for the
// reason the fleet kept.
//
// Scene form: {"type": "FailReasonText", "game_view_": "App/GameMain/GameView",
//  "building_": "fail_building", "helicopter_": "...", "hazard_": "...", "line_end_": "..."}
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class T>
class TypeBuilder;
class GameView;

class FailReasonText : public Component {
 public:
  static void Describe(TypeBuilder<FailReasonText>& t);

  void OnEnable() override;
  // The key of the wording for a reason; empty for none or one not known.
  const std::string& Wording(const std::string& reason) const;

  Ref<GameView> game_view_;
  std::string building_;
  std::string helicopter_;
  std::string hazard_;
  std::string line_end_;
};

}  // namespace vellura
