/*
 * Steps the speed of the world's clock on each click and writes it into the texts below the
 * button, gathered once in Awake. OnEnable writes it too, as the clock may already run faster than
 * 1x.
 */
#include "game/ui/SpeedControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/GameEvents.h"
#include "game/common/LocalizedText.h"

namespace vellura {

void SpeedControl::Describe(TypeBuilder<SpeedControl>&) {}

void SpeedControl::Awake() {
  gameObject().Require<Button>().onClick().AddListener([this] { Press(); });
  labels_ = gameObject().GetComponentsInChildren<LocalizedText>();
}

void SpeedControl::OnEnable() { Show(); }

void SpeedControl::Press() {
  Time& time = world().time();
  // 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, 3 % 3 + 1 = 1.
  time.SetSpeed(time.Speed() % MAX_SPEED + 1);
  Show();
  world().Get<GameEvents>().Emit("button");
}

void SpeedControl::Show() {
  for (const Ref<LocalizedText>& label : labels_)
    if (label) label->SetArg("n", std::to_string(world().time().Speed()));
}

}  // namespace vellura
