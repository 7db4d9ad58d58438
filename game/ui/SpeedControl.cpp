#include "game/ui/SpeedControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/GameEvents.h"

namespace vellura {

void SpeedControl::Describe(TypeBuilder<SpeedControl>& t) { t.Field("prefix_", &SpeedControl::prefix_); }

void SpeedControl::Awake() {
  gameObject().Require<Button>().onClick().AddListener([this] { Press(); });
  if (Ref<GameObject> label = gameObject().Find("Label")) label_ = label->GetComponent<Text>();
}

void SpeedControl::OnEnable() { Show(); }

void SpeedControl::Press() {
  Time& time = world().time();
  time.SetSpeed(time.Speed() % MAX_SPEED + 1);
  Show();
  world().Get<GameEvents>().Emit("button");
}

void SpeedControl::Show() {
  if (label_) label_->SetText(prefix_ + std::to_string(world().time().Speed()) + "x");
}

}  // namespace vellura
