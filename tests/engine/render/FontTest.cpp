/*
 * Checks UTF-8 decoding first, then a font read from the test data directory: which characters it
 * covers, how it measures and places text, and what its glyphs leave in the atlas. The font tests
 * share one Font for the whole suite, so glyphs rasterised by one test can already be in the atlas
 * when the next runs. Expected positions are mostly compared with other results of the same font,
 * not with fixed pixel values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

std::string BundledFontPath() { return test::DataDir() + "/fonts/VelluraSans.ttf"; }

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  // The loop has no step of its own: DecodeUtf8 moves pos forward, and must do so on broken bytes
  // too, or this would never end.
  for (size_t pos = 0; pos < s.size();) out.push_back(DecodeUtf8(s, pos));
  return out;
}

TEST(Utf8, DecodesEveryLengthAndReplacesBrokenBytes) {
  const char32_t bad = kReplacementCharacter;
  // A table, one case a line.
  // clang-format off
  const struct {
    // Broken input costs one replacement per rejected byte: E8 A1 yields two, ED A0 80 three.
    // "\xE8" "A" is written as two literals because A is a hex digit and would otherwise join the
    // escape.
    std::string text;
    std::vector<char32_t> expected;
  } cases[] = {
      {"Az", {'A', 'z'}},
      {"\xC3\xA9", {0xE9}},                       // é
      {"\xE8\xA1\xA8\xE7\xA4\xBA", {0x8868, 0x793A}},  // 表示
      {"\xF0\x9F\x9A\x81", {0x1F681}},            // a helicopter, outside the basic plane
      {"\xE8\xA1", {bad, bad}},                   // cut off
      {"\x80x", {bad, 'x'}},                      // stray continuation byte
      {"\xC0\xAF", {bad, bad}},                   // overlong '/'
      {"\xED\xA0\x80", {bad, bad, bad}},          // a surrogate
      {"\xE8" "A", {bad, 'A'}},                   // lead byte without its continuation
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

class FontTest : public ::testing::Test {
 protected:
  // release() hands ownership to the raw static pointer, which TearDownTestSuite deletes.
  static void SetUpTestSuite() { font = Font::Load(BundledFontPath()).release(); }
  static void TearDownTestSuite() { delete font; }
  static Font* font;

  static Rect Bounds(const std::vector<GlyphQuad>& quads) {
    // The limits start inverted so the first quad replaces both; an empty list would return a
    // width and height of -2e9.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const GlyphQuad& q : quads) {
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};
Font* FontTest::font = nullptr;

// The developer screens show these; a font rebuilt without them shows boxes.
TEST_F(FontTest, BundledFontCoversLatinAndTheDeveloperLabels) {
  const std::string needed[] = {
      "表示中", "非表示中", "ポップアップ",       "リスタート",     "ホーム画面遷移",
      "成功",   "失敗",     "開発用メニュー起動", "月火水木金土日", "ABCXYZ abcxyz 0123456789 -+:/.,!?()"};
  for (const std::string& text : needed)
    for (char32_t cp : Decode(text))
      if (cp != ' ') {
        // EXPECT, not ASSERT, lets one run list every character the font lacks.
        EXPECT_TRUE(font->HasGlyph(cp)) << text << " U+" << std::hex << static_cast<uint32_t>(cp);
      }
}

TEST_F(FontTest, MeasuresInProportionToSizeAndLines) {
  const Vector2 one = font->Measure("Vellura", 20.0f);
  const Vector2 twice = font->Measure("VelluraVellura", 20.0f);
  const Vector2 big = font->Measure("Vellura", 40.0f);
  EXPECT_GT(one.x, 40.0f);
  // Holds only while a width is the plain sum of advances: kerning or padding where "a" meets "V"
  // would break the doubling.
  EXPECT_NEAR(twice.x, 2.0f * one.x, 1e-3f);
  EXPECT_NEAR(big.x, 2.0f * one.x, 1e-3f);
  EXPECT_NEAR(one.y, font->LineHeight(20.0f), 1e-4f);
  EXPECT_NEAR(font->Measure("Vellura\n表示中\nx", 20.0f).y, 3.0f * font->LineHeight(20.0f), 1e-3f);
  // The widest line sets the block's width, so the shorter "ab" adds nothing.
  EXPECT_NEAR(font->Measure("ab\nabcd", 20.0f).x, font->Measure("abcd", 20.0f).x, 1e-4f);
}

// Each anchor shifts the same block by its share of the block's size.
TEST_F(FontTest, AnchorsPlaceTheBlockAroundThePoint) {
  const std::string text = "Vellura 表示中";
  const Vector2 size = font->Measure(text, 30.0f);
  std::vector<GlyphQuad> base;
  font->Layout(text, 30.0f, {100, 200}, TextAnchor::kLowerLeft, base);
  // Seven letters and three kanji make the ten.
  ASSERT_EQ(base.size(), 10u);  // the space has no glyph quad
  const Rect lower_left = Bounds(base);
  // Quads reach a few pixels past the ink (the distance field's margin); the
  // block's bottom leaves room for descenders this text does not have.
  EXPECT_NEAR(lower_left.x, 100.0f, 4.0f);
  EXPECT_GT(lower_left.y, 200.0f - 4.0f);
  EXPECT_LT(lower_left.y, 200.0f + 0.3f * 30.0f);
  // Relies on the nine anchors having the values 0 to 8.
  for (int a = 0; a < 9; ++a) {
    const auto anchor = static_cast<TextAnchor>(a);
    std::vector<GlyphQuad> quads;
    font->Layout(text, 30.0f, {100, 200}, anchor, quads);
    const Rect r = Bounds(quads);
    // Both sides carry the same quad margin, which cancels out, so the tolerance can be far
    // tighter than the 4 pixels above. With a share of 0.5, a block 100 wide starts 50 further
    // left.
    EXPECT_NEAR(r.x, lower_left.x - TextAnchorX(anchor) * size.x, 1e-3f) << TextAnchorName(anchor);
    EXPECT_NEAR(r.y, lower_left.y - TextAnchorY(anchor) * size.y, 1e-3f) << TextAnchorName(anchor);
  }
}

TEST_F(FontTest, LinesAreAlignedOneByOne) {
  std::vector<GlyphQuad> quads;
  font->Layout("i\niiii", 30.0f, {0, 0}, TextAnchor::kUpperRight, quads);
  // Quad 0 is the first line's glyph, 1 to 4 are the second line's; stopping here on a wrong count
  // protects the indexing below.
  ASSERT_EQ(quads.size(), 5u);
  // Both lines end at the anchor: the single glyph sits where the last of the four does.
  EXPECT_NEAR(quads[0].max.x, quads[4].max.x, 1e-3f);
  // y grows upwards, so the first line lies above the second.
  EXPECT_GT(quads[0].min.y, quads[4].max.y - 1e-3f);
}

TEST_F(FontTest, GlyphsLandInTheAtlasOnceAndCarryAnOutline) {
  std::vector<GlyphQuad> quads;
  font->Layout("H", 30.0f, {0, 0}, TextAnchor::kLowerLeft, quads);
  // Read after the first Layout, which has already put the H in the atlas.
  const uint32_t revision = font->atlasRevision();
  font->Layout("HHH", 12.0f, {0, 0}, TextAnchor::kLowerLeft, quads);
  EXPECT_EQ(font->atlasRevision(), revision) << "a glyph is rasterised once for every size";
  // Layout appends to the list: one quad from the first call, three from the second.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].uvMin, quads[1].uvMin);
  const GlyphQuad& h = quads[0];
  const int x0 = static_cast<int>(h.uvMin.x * Font::kAtlasSize), x1 = static_cast<int>(h.uvMax.x * Font::kAtlasSize);
  const int y0 = static_cast<int>(h.uvMin.y * Font::kAtlasSize), y1 = static_cast<int>(h.uvMax.y * Font::kAtlasSize);
  int inside = 0, outside = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) (font->atlasPixels()[y * Font::kAtlasSize + x] > 128 ? inside : outside)++;
  EXPECT_GT(inside, 20);
  EXPECT_GT(outside, inside) << "an H's cell is mostly outside its strokes";
  const Vector2 solid = font->solidUv();
  // y is cut to a whole row before multiplying by the atlas width; a leftover fraction would shift
  // the column.
  EXPECT_EQ(font->atlasPixels()[static_cast<int>(solid.y * Font::kAtlasSize) * Font::kAtlasSize +
                                static_cast<int>(solid.x * Font::kAtlasSize)],
            255);
}

TEST(FontLoad, ReportsAMissingFileAndBytesThatAreNoFont) {
  // Caught by hand because the message must name the path; FAIL() ends the test if Load returns.
  try {
    Font::Load("/nonexistent/Nope.otf");
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/Nope.otf"), std::string::npos);
  }
  EXPECT_THROW(Font(std::vector<unsigned char>{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!'}, "junk"),
               EngineError);
  EXPECT_THROW(Font(std::vector<unsigned char>{}, "empty"), EngineError);
}

}  // namespace
}  // namespace vellura
