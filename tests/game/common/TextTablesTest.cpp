// The tables of the player's texts as shipped: every key in every language, and
// a glyph in the bundled font for every character (tools/make_font.sh takes the
// characters of the tables; the build fails until it is rerun after adding a
// text with a new one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/common/GlyphCoverage.h"
#include "game/common/Texts.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

TEST(TextTables, EveryKeyIsInEveryTable) {
  for (const char* language : Texts::kLanguages)
    for (const char* other : Texts::kLanguages)
      for (const auto& [key, text] : Texts::LoadTable(DataDir(), language))
        EXPECT_TRUE(Texts::LoadTable(DataDir(), other).count(key))
            << "\"" << key << "\" is in " << language << ".json but not in " << other << ".json";
}

TEST(TextTables, TheFontHasAGlyphForEveryCharacter) {
  const std::vector<std::string> gaps = GlyphCoverage::Gaps(DataDir());
  EXPECT_TRUE(gaps.empty()) << ::testing::PrintToString(gaps);
}

// The check the build runs: a text with a character the font lacks is named,
// with its table, key and code point; a line break is no gap.
TEST(TextTables, ACharacterTheFontLacksIsNamed) {
  const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "glyph_gaps";
  std::filesystem::create_directories(data / "texts");
  std::filesystem::create_directories(data / "fonts");
  std::filesystem::copy_file(std::filesystem::path(DataDir()) / "fonts/VelluraSans.ttf", data / "fonts/VelluraSans.ttf",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(data / "texts/en.json") << R"({"ok": "Two\nlines", "rescue": "Go \ud83d\ude81!"})";
  std::ofstream(data / "texts/ja.json") << R"({"ok": "一二", "rescue": "鬱"})";
  EXPECT_EQ(GlyphCoverage::Gaps(data.string()),
            (std::vector<std::string>{"en.json \"rescue\": no glyph for '\xF0\x9F\x9A\x81' (U+1F681)",
                                      "ja.json \"rescue\": no glyph for '\xE9\xAC\xB1' (U+9B31)"}));
}

}  // namespace
}  // namespace vellura::test
