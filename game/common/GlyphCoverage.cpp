/*
 * Checks the text tables against the bundled font and collects one message for each character it
 * has no glyph for. The font is loaded once and the tables are read one after another, so a
 * character missing from several texts is reported at each place.
 */
#include "game/common/GlyphCoverage.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "game/common/Texts.h"

namespace vellura {
namespace {

std::string CodePoint(char32_t c) {
  char name[16];
  // At least four hex digits: 'A' becomes U+0041.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

std::vector<std::string> GlyphCoverage::Gaps(const std::string& data_dir) {
  const std::unique_ptr<Font> font = Font::Load((std::filesystem::path(data_dir) / "fonts/VelluraSans.ttf").string());
  std::vector<std::string> gaps;
  for (const char* language : Texts::kLanguages) {
    for (const auto& [key, text] : Texts::LoadTable(data_dir, language)) {
      for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // DecodeUtf8 moves pos on, which is what advances the loop; start keeps the first byte for
        // the message.
        const char32_t c = DecodeUtf8(text, pos);
        if (c < 0x20 || font->HasGlyph(c)) continue;  // line breaks are no glyphs
        gaps.push_back(std::string(language) + ".json \"" + key + "\": no glyph for '" +
                       text.substr(start, pos - start) + "' (" + CodePoint(c) + ")");
      }
    }
  }
  return gaps;
}

}  // namespace vellura
