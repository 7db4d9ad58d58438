// The tables of the player's texts as shipped: every key in every language, and
// a glyph in the bundled font for every character (tools/make_font.sh takes the
// characters of the tables; rerun it after adding a text with a new one).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "game/common/Texts.h"

namespace vellura::test {
namespace {

std::string DataDir() {
  const char* data = std::getenv("VELLURA_DATA");
  return data != nullptr ? data : "data";
}

std::string CodePoint(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

TEST(TextTables, EveryKeyIsInEveryTable) {
  for (const char* language : Texts::kLanguages)
    for (const char* other : Texts::kLanguages)
      for (const auto& [key, text] : Texts::LoadTable(DataDir(), language))
        EXPECT_TRUE(Texts::LoadTable(DataDir(), other).count(key))
            << "\"" << key << "\" is in " << language << ".json but not in " << other << ".json";
}

TEST(TextTables, TheFontHasAGlyphForEveryCharacter) {
  const std::unique_ptr<Font> font = Font::Load((std::filesystem::path(DataDir()) / "fonts/VelluraSans.ttf").string());
  for (const char* language : Texts::kLanguages) {
    for (const auto& [key, text] : Texts::LoadTable(DataDir(), language)) {
      for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        if (c < 0x20) continue;  // line breaks
        EXPECT_TRUE(font->HasGlyph(c)) << language << ".json \"" << key << "\": no glyph for '"
                                       << text.substr(start, pos - start) << "' (" << CodePoint(c) << ")";
      }
    }
  }
}

}  // namespace
}  // namespace vellura::test
