#pragma once
// Whether the bundled font can draw every player's text: each character of each
// language's table must have a glyph in "<data>/fonts/VelluraSans.ttf". The
// build runs this (vellura_check_texts) and fails on a gap, so a text added
// with a new character cannot ship as empty boxes; tools/make_font.sh makes the
// font again from the tables.
#include <string>
#include <vector>

namespace vellura {

class GlyphCoverage {
 public:
  // One line per character the font lacks, as
  // `ja.json "retry": no glyph for 'X' (U+0058)`; empty when every text is drawn.
  // Throws EngineError when the font or a table cannot be read.
  static std::vector<std::string> Gaps(const std::string& data_dir);
};

}  // namespace vellura
