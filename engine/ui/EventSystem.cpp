/*
 * Turns pointer edges into button clicks. A press remembers the button under the pointer, and a
 * release clicks it only if the same hit test finds that button again. The single remembered
 * reference is all the state kept between frames.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

namespace vellura {
namespace {

// Both edges are inclusive, so a point on the shared edge of two touching rectangles lies in both.
bool Contains(const Rect& r, const Vector2& p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Button* EnabledButtonOn(const GameObject& object) {
  for (const auto& c : object.components())
    if (!c->destroyed() && c->enabled())
      if (auto* button = dynamic_cast<Button*>(c)) return button;
  return nullptr;
}

}  // namespace

std::vector<UiRaycastHit> EventSystem::RaycastAll(const Vector2& screen_point) const {
  std::vector<UiRaycastHit> hits;
  UiLayout::ForEachGraphic(world(), [&](const UiPlacedGraphic& placed) {
    if (placed.graphic.raycastTarget() && Contains(placed.screen, screen_point))
      hits.push_back({&placed.graphic, &placed.graphic.gameObject(), &placed.canvas, placed.screen});
  });
  // The walk runs back to front; the pointer meets the front first.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Ref<Button> EventSystem::ButtonAt(const Vector2& screen_point) const {
  const std::vector<UiRaycastHit> hits = RaycastAll(screen_point);
  if (hits.empty()) return nullptr;
  // Only the front hit is followed: a graphic with no button above it in the tree blocks buttons
  // behind it. The first enabled button ends the climb even when it is not clickable, so an outer
  // button never takes over.
  for (const GameObject* o = hits.front().gameObject.get(); o != nullptr; o = o->parent())
    if (Button* button = EnabledButtonOn(*o)) return button->IsClickable() ? button : nullptr;
  return nullptr;
}

void EventSystem::OnInput() {
  const Input& input = world().input();
  const bool down = input.GetMouseButtonDown();
  const bool up = input.GetMouseButtonUp();
  if (!down && !up) return;
  const Vector3 at = input.mousePosition();
  const Vector2 point{at.x, at.y};
  // Both edges in one frame: still held at its end means the release came first.
  if (down && up && input.pointerHeld()) {
    // The release ends the earlier press; in the other order it would clear the new one.
    Release(point);
    Press(point);
    return;
  }
  // With both edges and the pointer no longer held, press then release makes a full tap within one
  // frame.
  if (down) Press(point);
  if (up) Release(point);
}

void EventSystem::Press(const Vector2& point) { pressed_ = ButtonAt(point); }

void EventSystem::Release(const Vector2& point) {
  Ref<Button> pressed = pressed_;
  // Cleared before Click, so listeners see no press in progress.
  pressed_ = nullptr;
  // The null check matters: over empty space ButtonAt is null too and would compare equal.
  if (pressed && ButtonAt(point) == pressed) pressed->Click();
}

}  // namespace vellura
