#include "engine/ui/UiLayout.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace vellura {
namespace {

// An element's own units mapped to screen pixels: pixels = origin + local * scale.
struct Space {
  Vector2 origin{0.0f, 0.0f};
  Vector2 scale{1.0f, 1.0f};
};

// An element laid out: its rectangle in its own units and how they map to pixels.
struct Placed {
  Space space;
  Rect local;
};

Rect ToScreen(const Space& s, const Rect& r) {
  const Vector2 a = s.origin + Vector2{r.x, r.y} * s.scale;
  const Vector2 b = s.origin + Vector2{r.x + r.width, r.y + r.height} * s.scale;
  // A negative scale mirrors the element; its rectangle still has a positive size.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Placed PlaceCanvas(const Canvas& canvas) {
  const float scale = canvas.scaleFactor();
  return {{{0.0f, 0.0f}, {scale, scale}}, canvas.rect()};
}

// The child's rectangle in its parent's units, moved by its Transform's local
// position; its local scale then scales it (and everything below) about its pivot.
Placed PlaceChild(const GameObject& child, const Placed& parent) {
  Rect r = parent.local;
  Vector2 pivot{0.5f, 0.5f};
  if (Ref<RectTransform> layout = child.GetComponent<RectTransform>()) {
    r = layout->LayoutIn(parent.local);
    pivot = layout->pivot();
  }
  const Vector3& offset = child.transform().localPosition();
  r.x += offset.x;
  r.y += offset.y;
  const Vector3& s = child.transform().localScale();
  const Vector2 k{s.x, s.y};
  const Vector2 pivot_at{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
  const Space space{parent.space.origin + parent.space.scale * pivot_at * (Vector2{1.0f, 1.0f} - k),
                    parent.space.scale * k};
  return {space, r};
}

void VisitGraphics(const GameObject& object, const Placed& placed, Canvas& canvas,
                   const std::function<void(const UiPlacedGraphic&)>& visit) {
  for (const auto& c : object.components()) {
    if (c->destroyed() || !c->enabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c))
      visit({*graphic, canvas, ToScreen(placed.space, placed.local), std::abs(placed.space.scale.y)});
  }
}

void Walk(const GameObject& object, const Placed& placed, Canvas& canvas,
          const std::function<void(const UiPlacedGraphic&)>& visit) {
  VisitGraphics(object, placed, canvas, visit);
  // By index: a visitor may not change the tree, but the count is read afresh anyway.
  for (int i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.GetChild(i);
    if (child.activeInHierarchy()) Walk(child, PlaceChild(child, placed), canvas, visit);
  }
}

const Canvas* EnabledCanvasOn(const GameObject& object) {
  for (const auto& c : object.components())
    if (!c->destroyed() && c->enabled())
      if (const auto* canvas = dynamic_cast<const Canvas*>(c)) return canvas;
  return nullptr;
}

}  // namespace

void UiLayout::ForEachGraphic(World& world, const std::function<void(const UiPlacedGraphic&)>& visit) {
  CanvasList* list = world.TryGet<CanvasList>();
  if (list == nullptr) return;
  for (Canvas* canvas : list->RootsBackToFront()) Walk(canvas->gameObject(), PlaceCanvas(*canvas), *canvas, visit);
}

std::optional<Rect> UiLayout::ScreenRect(const GameObject& object) {
  // The chain from the object up to the topmost enabled canvas above it.
  std::vector<const GameObject*> chain;
  size_t root = 0;
  const Canvas* canvas = nullptr;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    chain.push_back(o);
    if (const Canvas* c = EnabledCanvasOn(*o)) {
      canvas = c;
      root = chain.size() - 1;
    }
  }
  if (canvas == nullptr) return std::nullopt;
  Placed placed = PlaceCanvas(*canvas);
  for (size_t i = root; i-- > 0;) placed = PlaceChild(*chain[i], placed);
  return ToScreen(placed.space, placed.local);
}

}  // namespace vellura
