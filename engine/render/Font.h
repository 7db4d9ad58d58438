#pragma once
// A TrueType/OpenType font and the glyph atlas it draws from. Glyphs are stored
// as signed distance fields at one size, made on first use, so one atlas serves
// sharp text at every size, on screen and in the world. No GL here: the
// renderer uploads the atlas whenever its revision changes.
//
// Layout works in a y-up plane (screen pixels, or a label's local units): `size`
// is the font size (the em square) in those units.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/TextAnchor.h"
#include "engine/math/Vector.h"

namespace vellura {

struct GlyphCorner {
  Vector2 position;
  Vector2 uv;
};

struct GlyphQuad {
  Vector2 min;    // bottom-left corner
  Vector2 max;    // top-right corner
  Vector2 uvMin;  // atlas coordinate of the top-left corner
  Vector2 uvMax;  // atlas coordinate of the bottom-right corner

  // In drawing order: bottom-left, bottom-right, top-right, top-left.
  std::array<GlyphCorner, 4> Corners() const {
    return {GlyphCorner{min, {uvMin.x, uvMax.y}}, GlyphCorner{{max.x, min.y}, uvMax},
            GlyphCorner{max, {uvMax.x, uvMin.y}}, GlyphCorner{{min.x, max.y}, uvMin}};
  }
};

class Font {
 public:
  static constexpr int kAtlasSize = 1024;

  // Throws EngineError naming the file when it cannot be read or holds no font.
  static std::unique_ptr<Font> Load(const std::string& path);
  // `bytes` is the font file; `name` is used in error messages.
  Font(std::vector<unsigned char> bytes, std::string name);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float LineHeight(float size) const;
  // Width of the widest line and height of all lines.
  Vector2 Measure(std::string_view utf8, float size);
  // Lays out the lines of `utf8` so that the `anchor` point of the block sits at
  // `point` (each line aligned by the anchor's horizontal part) and appends one
  // quad per visible glyph.
  void Layout(std::string_view utf8, float size, Vector2 point, TextAnchor anchor, std::vector<GlyphQuad>& out);
  // True when the font has a glyph for the code point.
  bool HasGlyph(char32_t codepoint) const;

  // One byte per texel, kAtlasSize squared, row 0 at the top. Distance 0.5 (128)
  // is the outline; above is inside.
  const std::vector<uint8_t>& atlasPixels() const { return atlas_; }
  uint32_t atlasRevision() const { return atlas_revision_; }
  // A texel inside every shape: an untextured quad samples here.
  Vector2 solidUv() const;
  // True once a glyph found no room in the atlas (it then draws as a blank).
  bool atlasOverflowed() const { return overflowed_; }

 private:
  struct Glyph {
    float advance = 0.0f;                     // in font units
    float left = 0.0f, top = 0.0f;            // bitmap offset from the pen, base pixels, y up
    int x = 0, y = 0, width = 0, height = 0;  // atlas cell; width 0 for blanks
    int index = 0;                            // in the font
    bool rasterised = false;
  };
  struct Face;

  // Metrics only; the distance field is made by Rasterise when a glyph is drawn.
  Glyph& GlyphFor(char32_t codepoint);
  void Rasterise(Glyph& glyph);
  bool Reserve(int width, int height, int& x, int& y);
  float Scale(float size) const;  // font units to layout units

  std::unique_ptr<Face> face_;
  std::string name_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<uint8_t> atlas_;
  uint32_t atlas_revision_ = 1;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  bool overflowed_ = false;
};

}  // namespace vellura
