/*
 * Turns rectangles, pictures and strings into quads of four vertices, grouped into runs that share
 * one texture. Each adding method first checks the recording switch, then appends its vertices and
 * passes their number to ExtendRun, which keeps the runs in step with the vertex list. Plain quads
 * and text both use the empty image name, so they merge into one run when they follow each other.
 */
#include "engine/render/ScreenDrawList.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace vellura {

ScreenDrawList::ScreenDrawList(World& world) : WorldService(world) {}

Font* ScreenDrawList::EnsureFont() {
  // The flag is set before the load, so a font that fails is asked for once and null is kept from
  // then on.
  if (!font_tried_) {
    font_tried_ = true;
    font_ = world().Get<RenderScene>().DefaultFont();
  }
  return font_;
}

void ScreenDrawList::AddQuad(const Rect& r, const Color& color) {
  AddQuad({Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x + r.width, r.y + r.height},
           Vector2{r.x, r.y + r.height}},
          color);
}

void ScreenDrawList::AddQuad(const std::array<Vector2, 4>& corners, const Color& color) {
  if (!recording_ || color.a <= 0.0f) return;
  // Without a font there is no atlas; the backend then draws untextured.
  const Font* font = EnsureFont();
  // Sampling the atlas at solidUv lets a plain quad share a run with text.
  const Vector2 uv = font != nullptr ? font->solidUv() : Vector2{0.0f, 0.0f};
  const Color no_outline{color.r, color.g, color.b, 0.0f};
  for (const Vector2& p : corners) vertices_.push_back({p, uv, color, no_outline});
  ExtendRun("", corners.size());
}

void ScreenDrawList::AddImage(const Rect& r, const Color& color, std::string_view image) {
  if (!recording_ || color.a <= 0.0f) return;
  const Color no_outline{color.r, color.g, color.b, 0.0f};
  // Pictures are stored top row first: v runs down the quad.
  vertices_.push_back({{r.x, r.y}, {0.0f, 1.0f}, color, no_outline});
  vertices_.push_back({{r.x + r.width, r.y}, {1.0f, 1.0f}, color, no_outline});
  vertices_.push_back({{r.x + r.width, r.y + r.height}, {1.0f, 0.0f}, color, no_outline});
  vertices_.push_back({{r.x, r.y + r.height}, {0.0f, 0.0f}, color, no_outline});
  ExtendRun(image, 4);
}

void ScreenDrawList::ExtendRun(std::string_view image, size_t added) {
  if (added == 0) return;
  // A new run starts at its first new vertex with count 0: with 12 vertices, 4 of them new, it
  // starts at 12 - 4 = 8 and the next line makes its count 4.
  if (runs_.empty() || runs_.back().image != image) runs_.push_back({std::string(image), vertices_.size() - added, 0});
  runs_.back().vertexCount += added;
}

void ScreenDrawList::AddText(std::string_view utf8, const Rect& box, float size, const Color& color,
                             TextAnchor alignment, const Color& outline) {
  if (!recording_ || utf8.empty() || color.a <= 0.0f) return;
  Font* font = EnsureFont();
  if (font == nullptr) return;
  const Vector2 point{box.x + box.width * TextAnchorX(alignment), box.y + box.height * TextAnchorY(alignment)};
  // glyphs_ is a member so that its storage is reused from one string to the next.
  glyphs_.clear();
  font->Layout(utf8, size, point, alignment, glyphs_);
  // Without an outline the ring takes the letters' colour, so their smoothed edge stays clean.
  const Color ring = outline.a > 0.0f ? outline : Color{color.r, color.g, color.b, 0.0f};
  for (const GlyphQuad& q : glyphs_)
    for (const GlyphCorner& c : q.Corners()) vertices_.push_back({c.position, c.uv, color, ring});
  // A string that lays out to no quads passes 0 here, which ExtendRun ignores, so no empty run
  // appears.
  ExtendRun("", glyphs_.size() * 4);
}

Vector2 ScreenDrawList::MeasureText(std::string_view utf8, float size) {
  Font* font = EnsureFont();
  return font != nullptr ? font->Measure(utf8, size) : Vector2{0.0f, 0.0f};
}

}  // namespace vellura
