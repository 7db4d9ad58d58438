/*
 * Dims a rectangle around a square hole by laying plain image bands about it. Spot projects the
 * marked object into screen pixels, and AddDrawItems clamps that square to the rectangle and
 * covers the rest. Nothing is cached, so the hole follows object and camera on each call.
 */
#include "game/flow/SpotlightDim.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDrawItem.h"
#include "game/gameplay/Spotlit.h"

namespace vellura {

namespace {

void AddBand(const Rect& band, const Color& color, std::vector<UiDrawItem>& out) {
  if (band.width <= 0.0f || band.height <= 0.0f) return;
  UiDrawItem item;
  item.kind = UiDrawKind::kImage;
  item.rect = band;
  item.color = color;
  out.push_back(std::move(item));
}

}  // namespace

void SpotlightDim::Describe(TypeBuilder<SpotlightDim>& t) { DescribeGraphic(t); }

std::optional<Rect> SpotlightDim::Spot() const {
  const Ref<Spotlit> lit = world().FindObjectOfType<Spotlit>();
  const Ref<Camera> camera = Camera::Main(world());
  if (!lit || !camera) return std::nullopt;
  const Vector3 centre = camera->WorldToScreenPoint(lit->Centre());
  // The size on screen comes from a second point one radius along world x. With centre (400, 300)
  // and edge (450, 300), half is 50 and the spot is 100 pixels square from (350, 250).
  const Vector3 edge = camera->WorldToScreenPoint(lit->Centre() + Vector3{lit->radius_, 0, 0});
  const float half = glm::length(Vector2{edge.x - centre.x, edge.y - centre.y});
  return Rect{centre.x - half, centre.y - half, 2 * half, 2 * half};
}

// Below the spot, above it, and the two pieces either side of it.
void SpotlightDim::AddDrawItems(const Rect& screen, float /*pixel_scale*/, std::vector<UiDrawItem>& out) const {
  if (color_.a <= 0.0f) return;
  const std::optional<Rect> spot = Spot();
  const float right = screen.x + screen.width;
  const float top = screen.y + screen.height;
  const float x0 = spot ? std::clamp(spot->x, screen.x, right) : right;
  const float x1 = spot ? std::clamp(spot->x + spot->width, screen.x, right) : right;
  const float y0 = spot ? std::clamp(spot->y, screen.y, top) : top;
  const float y1 = spot ? std::clamp(spot->y + spot->height, screen.y, top) : top;
  // A missing spot collapses to the top right corner, and one outside the rectangle clamps to zero
  // width or height; both end here.
  if (x0 >= x1 || y0 >= y1) {
    AddBand(screen, color_, out);
    return;
  }
  AddBand({screen.x, screen.y, screen.width, y0 - screen.y}, color_, out);
  AddBand({screen.x, y1, screen.width, top - y1}, color_, out);
  // The side bands span only y0 to y1, so no bands overlap and a translucent colour is not laid on
  // twice.
  AddBand({screen.x, y0, x0 - screen.x, y1 - y0}, color_, out);
  AddBand({x1, y0, right - x1, y1 - y0}, color_, out);
}

}  // namespace vellura
