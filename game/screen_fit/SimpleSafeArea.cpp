/*
 * Lays a rectangle over the screen's safe area by turning the area's pixel edges into anchors
 * whenever the screen size changes.
 */
#include "game/screen_fit/SimpleSafeArea.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/screen_fit/ScreenFit.h"

namespace vellura {

void SimpleSafeArea::Describe(TypeBuilder<SimpleSafeArea>& t) {
  t.Field("pre_w", &SimpleSafeArea::pre_w).Field("pre_h", &SimpleSafeArea::pre_h);
}

bool SimpleSafeArea::CheckUpdateScreenSize() {
  return ScreenFit::CheckUpdateScreenSize(world().screen(), pre_w, pre_h);
}

Rect SimpleSafeArea::GetSafeArea(const World& world) { return world.screen().safeArea; }

void SimpleSafeArea::Update() {
  if (!CheckUpdateScreenSize()) return;
  const Rect safe = GetSafeArea(world());
  const auto w = static_cast<float>(world().screen().width);
  const auto h = static_cast<float>(world().screen().height);
  RectTransform& rect = gameObject().Require<RectTransform>();
  // Anchors are fractions of the parent, not pixels: on a screen 2000 high, a safe area at y 100
  // with height 1800 gets 0.05 and 0.95 vertically.
  rect.SetAnchorMin({safe.x / w, safe.y / h});
  rect.SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace vellura
