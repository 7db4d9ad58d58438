// vellura_check_texts DATA_DIR: fails the build when the bundled font lacks a
// character of the player's texts, naming each one.
#include <exception>
#include <iostream>

#include "game/common/GlyphCoverage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vellura_check_texts DATA_DIR\n";
    return 2;
  }
  try {
    const auto gaps = vellura::GlyphCoverage::Gaps(argv[1]);
    for (const auto& gap : gaps) std::cerr << "vellura_check_texts: " << gap << '\n';
    if (!gaps.empty()) {
      std::cerr << "vellura_check_texts: run tools/make_font.sh to take the new characters into the font\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "vellura_check_texts: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
