/*
 * Polls the line drawing each frame to show or hide the button, and passes presses on to it. Only
 * the child is switched off, so this object's own Update can bring it back.
 */
#include "game/gameplay/UndoControl.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/GameEvents.h"
#include "game/gameplay/DrawLine.h"

namespace vellura {

void UndoControl::Describe(TypeBuilder<UndoControl>& t) { t.Field("draw_line_", &UndoControl::draw_line_); }

void UndoControl::Awake() {
  button_ = &gameObject().Child("Button");
  button_->Require<Button>().onClick().AddListener([this] { Press(); });
}

void UndoControl::Update() {
  const bool offered = draw_line_ && draw_line_->CanUndo();
  if (button_->activeSelf() != offered) button_->SetActive(offered);
}

// The event goes out only if a line was really taken back.
void UndoControl::Press() {
  if (draw_line_ && draw_line_->UndoLine()) world().Get<GameEvents>().Emit("button");
}

}  // namespace vellura
