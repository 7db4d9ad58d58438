/*
 * Works out which marked buttons a press would reach now and describes them as JSON. OnScreen
 * visits the world's objects, skips inactive ones and asks IsPressable, which needs a clickable
 * button, a screen rectangle and a free centre point.
 */
#include "game/common/PlayerControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace vellura {

void PlayerControl::Describe(TypeBuilder<PlayerControl>& t) {
  t.Field("name_", &PlayerControl::name_).Field("label_", &PlayerControl::label_);
}

// The first enabled, non-empty text among the children wins; disabled or blank ones are passed
// over.
std::string PlayerControl::Label() const {
  for (const Ref<Text>& text : gameObject().GetComponentsInChildren<Text>())
    if (text->enabled() && !text->text().empty()) return text->text();
  return label_;
}

bool PlayerControl::IsPressable() const {
  const Ref<Button> button = gameObject().GetComponent<Button>();
  const std::optional<Rect> rect = UiLayout::ScreenRect(gameObject());
  EventSystem* events = world().TryGet<EventSystem>();
  // Tested before the centre is worked out, since rect and events are dereferenced below.
  if (!enabled() || !button || !button->IsClickable() || !rect || !events) return false;
  // Another element drawn over the control (a panel, the wait screen) takes the press.
  const Vector2 middle{rect->x + rect->width / 2.0f, rect->y + rect->height / 2.0f};
  // A control at x 100 and 40 wide is tested at x 120; no button or another button there means it
  // cannot be pressed.
  return events->ButtonAt(middle).get() == button.get();
}

nlohmann::json PlayerControl::OnScreen(World& world) {
  nlohmann::json controls = nlohmann::json::array();
  world.ForEachObject([&](GameObject& object) {
    const Ref<PlayerControl> control = object.GetComponent<PlayerControl>();
    if (!control || !object.activeInHierarchy() || !control->IsPressable()) return;
    // IsPressable has just found a rectangle for this object, so there is one to dereference.
    const Rect r = *UiLayout::ScreenRect(object);
    controls.push_back(
        {{"name", control->name_}, {"label", control->Label()}, {"rect", {r.x, r.y, r.width, r.height}}});
  });
  return controls;
}

}  // namespace vellura
