/*
 * Turns a font file into positioned glyph quads through stb_truetype. Measuring needs only the
 * glyphs' advances; the distance field of a glyph is made and packed into the atlas when Layout
 * first meets it. Layout measures the whole block to find its top, then each line to find its
 * start, and moves a pen along the baseline. The glyph table, the shelf position and the atlas
 * only ever grow, so the texture coordinates of quads laid out earlier stay valid.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Error.h"
#include "engine/render/Utf8.h"

// Private to this file, so other modules may link their own copy of stb.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace vellura {

namespace {

constexpr float kAtlasEm = 32.0f;  // em size of the glyphs in the atlas, in texels
constexpr int kPadding = 4;        // distance field reach outside the outline, texels
constexpr unsigned char kEdgeValue = 128;
// The field loses 32 per texel, so it reaches 0 just at the padding's edge: 128 - 4 * 32 = 0.
constexpr float kValuePerTexel = 128.0f / kPadding;
constexpr int kSolidSize = 4;  // the solid block at the atlas origin

}  // namespace

struct Font::Face {
  // `info` points into this buffer instead of copying it, so the bytes must neither move nor
  // change while the font lives.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float ascent = 0.0f, descent = 0.0f, line_gap = 0.0f;  // font units
  float units_per_em = 1000.0f;
  float atlas_scale = 1.0f;  // font units to atlas texels
};

std::unique_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EngineError("cannot open font '" + path + "'");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::make_unique<Font>(std::move(bytes), path);
}

Font::Font(std::vector<unsigned char> bytes, std::string name)
    : face_(std::make_unique<Face>()), name_(std::move(name)), atlas_(kAtlasSize * kAtlasSize, 0) {
  face_->bytes = std::move(bytes);
  const unsigned char* data = face_->bytes.data();
  // stb is given no length, so a file too short for a header is turned away before its first bytes
  // are read.
  const int offset = face_->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&face_->info, data, offset)) {
    throw EngineError("'" + name_ + "' is not a TrueType or OpenType font");
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  face_->ascent = static_cast<float>(ascent);
  face_->descent = static_cast<float>(descent);
  face_->line_gap = static_cast<float>(gap);
  face_->atlas_scale = stbtt_ScaleForMappingEmToPixels(&face_->info, kAtlasEm);
  // Recovers the em size from the scale: with 2048 units per em the scale is 32 / 2048 = 1/64, and
  // 32 / (1/64) gives 2048 again.
  face_->units_per_em = kAtlasEm / face_->atlas_scale;

  int x = 0, y = 0;
  // This must be the first reservation: solidUv assumes the block lies at the origin.
  Reserve(kSolidSize, kSolidSize, x, y);
  for (int row = 0; row < kSolidSize; ++row) std::memset(&atlas_[row * kAtlasSize], 255, kSolidSize);
}

Font::~Font() = default;

float Font::Scale(float size) const { return size / face_->units_per_em; }

// The descent is negative below the baseline, so subtracting it adds to the height: 800 - (-200) +
// 100 makes 1100 font units.
float Font::LineHeight(float size) const { return (face_->ascent - face_->descent + face_->line_gap) * Scale(size); }

bool Font::HasGlyph(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) != 0;
}

Vector2 Font::solidUv() const {
  // The middle of the block, 2 texels in from the corner, so linear filtering blends only texels
  // that are 255.
  constexpr float kCentre = 0.5f * kSolidSize / kAtlasSize;
  return {kCentre, kCentre};
}

bool Font::Reserve(int width, int height, int& x, int& y) {
  // Glyphs fill shelves from left to right. One that doesn't fit the rest of the row opens a new
  // shelf, one texel below the tallest glyph of the old.
  if (shelf_x_ + width > kAtlasSize) {
    shelf_x_ = 0;
    shelf_y_ += shelf_height_ + 1;
    shelf_height_ = 0;
  }
  if (width > kAtlasSize || shelf_y_ + height > kAtlasSize) return false;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += width + 1;  // a gap so filtering never reads the neighbour
  shelf_height_ = std::max(shelf_height_, height);
  return true;
}

void Font::Rasterise(Glyph& glyph) {
  // Set before anything can fail, so a blank or a glyph without room isn't tried again on every
  // layout.
  glyph.rasterised = true;
  int width = 0, height = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&face_->info, face_->atlas_scale, glyph.index, kPadding, kEdgeValue,
                                         kValuePerTexel, &width, &height, &xoff, &yoff);
  if (sdf == nullptr) return;  // a blank such as the space
  if (Reserve(width, height, glyph.x, glyph.y)) {
    for (int row = 0; row < height; ++row)
      std::memcpy(&atlas_[(glyph.y + row) * kAtlasSize + glyph.x], sdf + row * width, width);
    glyph.width = width;
    glyph.height = height;
    glyph.left = static_cast<float>(xoff);
    // stb measures downwards from the baseline; the sign is turned for the y-up plane, so an
    // offset of -20 becomes a top of 20.
    glyph.top = static_cast<float>(-yoff);
    ++atlas_revision_;
  } else {
    overflowed_ = true;
  }
  stbtt_FreeSDF(sdf, nullptr);
}

Font::Glyph& Font::GlyphFor(char32_t codepoint) {
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
  Glyph& glyph = glyphs_[codepoint];
  // A code point the font lacks shows the font's missing-glyph box.
  glyph.index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph.index, &advance, &bearing);
  glyph.advance = static_cast<float>(advance);
  return glyph;
}

namespace {

// Calls `line(begin, end)` for each line of the text.
template <class F>
void ForEachLine(std::string_view text, F&& line) {
  // Empty text counts as one empty line, and a final newline adds another: "a\n" gives "a" and "".
  // Measure and Layout both split here, so their line counts agree.
  size_t begin = 0;
  while (true) {
    const size_t end = text.find('\n', begin);
    line(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return;
    begin = end + 1;
  }
}

}  // namespace

Vector2 Font::Measure(std::string_view utf8, float size) {
  const float scale = Scale(size);
  float widest = 0.0f;
  int lines = 0;
  ForEachLine(utf8, [&](std::string_view line) {
    float width = 0.0f;
    for (size_t pos = 0; pos < line.size();) {
      const char32_t cp = DecodeUtf8(line, pos);
      if (cp != '\r') width += GlyphFor(cp).advance;
    }
    widest = std::max(widest, width * scale);
    ++lines;
  });
  return {widest, LineHeight(size) * static_cast<float>(lines)};
}

void Font::Layout(std::string_view utf8, float size, Vector2 point, TextAnchor anchor, std::vector<GlyphQuad>& out) {
  const float scale = Scale(size);
  const float texel = size / kAtlasEm;  // layout units per atlas texel
  const Vector2 block = Measure(utf8, size);
  // The anchor's vertical part is a fraction of the block height: with a height of 40, a point at
  // y 10 and a fraction of 0.5, the top is 10 + 0.5 * 40 = 30.
  const float top = point.y + (1.0f - TextAnchorY(anchor)) * block.y;
  float baseline = top - face_->ascent * scale;
  ForEachLine(utf8, [&](std::string_view line) {
    const float width = Measure(line, size).x;
    float pen = point.x - TextAnchorX(anchor) * width;
    for (size_t pos = 0; pos < line.size();) {
      const char32_t cp = DecodeUtf8(line, pos);
      if (cp == '\r') continue;
      Glyph& g = GlyphFor(cp);
      if (!g.rasterised) Rasterise(g);
      // A glyph without a cell gets no quad but still moves the pen below, so the line keeps its
      // measured width.
      if (g.width > 0) {
        GlyphQuad q;
        q.min = {pen + g.left * texel, baseline + (g.top - static_cast<float>(g.height)) * texel};
        q.max = {pen + (g.left + static_cast<float>(g.width)) * texel, baseline + g.top * texel};
        q.uvMin = {static_cast<float>(g.x) / kAtlasSize, static_cast<float>(g.y) / kAtlasSize};
        q.uvMax = {static_cast<float>(g.x + g.width) / kAtlasSize, static_cast<float>(g.y + g.height) / kAtlasSize};
        out.push_back(q);
      }
      pen += g.advance * scale;
    }
    baseline -= LineHeight(size);
  });
}

}  // namespace vellura
