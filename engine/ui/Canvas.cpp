/*
 * Enters each enabled canvas in its world's list and works out its size in canvas units. Scale and
 * rectangle are computed afresh on every call from the screen and the scaler, so nothing here
 * needs refreshing after a resize.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace vellura {

void Canvas::Describe(TypeBuilder<Canvas>& t) { t.Field("sortOrder_", &Canvas::sortOrder_); }

void Canvas::OnEnable() {
  world().Get<CanvasList>().Add(*this);
  // A world that shows user interface takes clicks on it.
  world().Get<EventSystem>();
}

void Canvas::OnDisable() {
  if (CanvasList* list = world().TryGet<CanvasList>()) list->Remove(*this);
}

float Canvas::scaleFactor() const {
  Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  // A disabled scaler counts as none, so the canvas falls back to one unit per pixel.
  if (!scaler || !scaler->enabled()) return 1.0f;
  const Screen& screen = world().screen();
  const float scale = scaler->ScaleFactor({static_cast<float>(screen.width), static_cast<float>(screen.height)});
  // A zero-sized screen (a minimised window) has no sensible scale.
  return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

Rect Canvas::rect() const {
  const Screen& screen = world().screen();
  const float scale = scaleFactor();
  // scaleFactor() never returns zero, so the division holds: 1080 x 1920 pixels at scale 2 give
  // 540 x 960 units.
  return {0.0f, 0.0f, static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas never counts itself.
  for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent())
    for (const auto& c : o->components())
      if (!c->destroyed() && c->enabled() && dynamic_cast<const Canvas*>(c) != nullptr) return false;
  return true;
}

}  // namespace vellura
