#pragma once
// What the helicopter fleet and the people controller share: the colour
// templates under "Sources" (kept inactive), this stage's copies under
// "Clones", the mode machine and stage view they hand on, and the count of
// arrivals that each copy made here reports.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/gameplay/ColorTemplates.h"
#include "game/gameplay/ColoredAction.h"
#include "game/gameplay/PlayMode.h"
#include "game/gameplay/PlayStage.h"

namespace vellura {

class CopyController : public Component {
 public:
  void SetGameView(InterfaceRef<PlayStage> game_view) { game_view_ = game_view; }
  void SetGameMode(InterfaceRef<PlayMode> game_mode) { game_mode_ = game_mode; }
  // Once: finds "Sources" (hidden) with its templates and "Clones" (shown).
  void Init();
  void AddArrivalNum() { ++arrival_num_; }

  Ref<GameObject> sources_;
  Ref<GameObject> clones_;
  ColorTemplates::Array org_;
  int arrival_num_ = 0;
  InterfaceRef<PlayMode> game_mode_;
  InterfaceRef<PlayStage> game_view_;
  bool isinit_ = false;
  bool symbols_ = true;  // the colour symbols on this stage's copies

 protected:
  // Every copy removed at once and the arrivals forgotten; the symbol setting
  // read for the stage about to be built.
  void ClearCopies();
  // A shown copy of the template of `color` under "Clones", at `position`; its
  // action A knows its colour and the mode machine and counts its arrival here.
  // `what` names the record's kind in errors ("helicopter", "person").
  template <class A>
  A& MakeCopy(int color, const Vector3& position, const char* what) {
    A& action = PlaceCopy(color, position, what).Require<A>();
    Wire(action, color);
    return action;
  }

 private:
  GameObject& PlaceCopy(int color, const Vector3& position, const char* what);
  void Wire(ColoredAction& action, int color);
};

}  // namespace vellura
