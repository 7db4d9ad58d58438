#pragma once
// The 2D layer drawn over the 3D scene: coloured quads and text runs in screen
// pixels (origin at the bottom-left), in the order they are added. The user
// interface fills it each frame (in LateUpdate or OnRender); it is emptied when
// the next frame begins. Quads and text share one atlas; a picture (a control's
// icon) samples its own texture, so a backend draws the layer in runs: one call
// per run of vertices that sample the same texture.
//
// Recording is off until a renderer switches it on: headless runs lay out nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/TextAnchor.h"
#include "engine/core/WorldService.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"

namespace vellura {

// Four per quad: bottom-left, bottom-right, top-right, top-left.
struct ScreenVertex {
  Vector2 position;  // pixels
  Vector2 uv;        // in the font's atlas
  Color color;
  Color outline;  // rings text; alpha 0: none
};

// Consecutive vertices that sample one texture: the font's atlas ("" image) or
// the picture data/images/<image>.png.
struct ScreenRun {
  std::string image;
  size_t firstVertex = 0;
  size_t vertexCount = 0;
};

class ScreenDrawList : public WorldService {
 public:
  explicit ScreenDrawList(World& world);

  void SetRecording(bool recording) { recording_ = recording; }
  bool recording() const { return recording_; }

  void AddQuad(const Rect& pixels, const Color& color);
  // Any four corners (a turned or scaled widget), in the vertex order above.
  void AddQuad(const std::array<Vector2, 4>& corners, const Color& color);
  // The picture named `image` stretched over `pixels`, tinted by `color`.
  void AddImage(const Rect& pixels, const Color& color, std::string_view image);
  // Lines of text at font size `size` (pixels), aligned in `box` by `alignment`
  // (UpperLeft puts the first line at the box's top-left corner). Text is not
  // wrapped or clipped to the box. An `outline` with alpha above 0 rings the letters.
  void AddText(std::string_view utf8, const Rect& box, float size, const Color& color, TextAnchor alignment,
               const Color& outline = {0.0f, 0.0f, 0.0f, 0.0f});
  // Width of the widest line and height of all lines, in pixels; zero without a font.
  Vector2 MeasureText(std::string_view utf8, float size);

  const std::vector<ScreenVertex>& vertices() const { return vertices_; }
  // The vertices in drawing order, split where the texture changes.
  const std::vector<ScreenRun>& runs() const { return runs_; }
  // The atlas the vertices sample; null when nothing was added with a font.
  Font* font() const { return font_; }
  void Clear() {
    vertices_.clear();
    runs_.clear();
  }

  void OnInput() override { Clear(); }

 private:
  Font* EnsureFont();
  // Counts the last `added` vertices into the run of `image`.
  void ExtendRun(std::string_view image, size_t added);

  std::vector<ScreenVertex> vertices_;
  std::vector<ScreenRun> runs_;
  std::vector<GlyphQuad> glyphs_;
  Font* font_ = nullptr;
  bool recording_ = false;
  bool font_tried_ = false;
};

}  // namespace vellura
