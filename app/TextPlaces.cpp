/*
 * Collects the visible texts into one JSON array, interface texts first and world labels after
 * them. Both passes leave out empty and fully transparent texts and build their records through
 * Entry, so they share one format. Interface texts arrive already placed by the layout, while a
 * label's box has to be worked out from its projected letters.
 */
#include "app/TextPlaces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace vellura {
namespace {

using Json = nlohmann::json;

// Takes two opposite corners but stores position and size: x from 10 to 50 becomes x 10, width 40.
Json Entry(const std::string& text, const Color& color, float x0, float y0, float x1, float y1) {
  return {{"text", text}, {"color", {color.r, color.g, color.b}}, {"rect", {x0, y0, x1 - x0, y1 - y0}}};
}

void AddInterfaceTexts(World& world, Json& out) {
  UiLayout::ForEachGraphic(world, [&](const UiPlacedGraphic& placed) {
    const auto* text = dynamic_cast<const Text*>(&placed.graphic);
    if (text == nullptr || text->text().empty() || text->color().a <= 0.0f) return;
    const Rect& r = placed.screen;
    out.push_back(Entry(text->text(), text->color(), r.x, r.y, r.x + r.width, r.y + r.height));
  });
}

void AddLabels(World& world, Json& out) {
  RenderScene& scene = world.Get<RenderScene>();
  Font* font = scene.DefaultFont();
  const Ref<Camera> camera = Camera::Main(world);
  // Without a font or a main camera no label can be measured; the interface texts added earlier
  // stay in the array.
  if (font == nullptr || !camera) return;
  std::vector<GlyphQuad> quads;
  for (TextMesh* label : scene.texts()) {
    if (!label->gameObject().activeInHierarchy() || label->text().empty() || label->color().a <= 0.0f) continue;
    quads.clear();
    font->Layout(label->text(), label->size(), {0.0f, 0.0f}, label->anchor(), quads);
    if (quads.empty()) continue;
    const glm::mat4 model = label->gameObject().transform().localToWorldMatrix();
    // The box starts inside out, so the first corner sets all four limits. This is why a label
    // without quads is skipped above.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const GlyphQuad& q : quads) {
      for (const GlyphCorner& c : q.Corners()) {
        // Letters are laid out flat at z = 0 in the label's own space. Every corner is projected,
        // since a turned label can have its extremes at any of them.
        const Vector3 world_point(model * glm::vec4(c.position.x, c.position.y, 0.0f, 1.0f));
        const Vector3 p = camera->WorldToScreenPoint(world_point);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
    }
    out.push_back(Entry(label->text(), label->color(), x0, y0, x1, y1));
  }
}

}  // namespace

Json TextPlaces::OnScreen(World& world) {
  Json out = Json::array();
  AddInterfaceTexts(world, out);
  AddLabels(world, out);
  return out;
}

}  // namespace vellura
