/*
 * Exposes the button's two fields to the type description and passes a click to the listeners only
 * while it is clickable.
 */
#include "engine/ui/Button.h"

namespace vellura {

void Button::Describe(TypeBuilder<Button>& t) {
  t.Field("interactable_", &Button::interactable_).Field("onClick_", &Button::onClick_);
}

bool Button::IsClickable() const { return interactable_ && isActiveAndEnabled(); }

void Button::Click() {
  if (IsClickable()) onClick_.Invoke(*this);
}

}  // namespace vellura
