#include "game/stage_data/ResourceCacheSimpleCSV.h"

namespace vellura {
namespace {

// The split is the one of these regular expressions (ECMAScript syntax):
//   the text matches  ^[^\-]+\-.+$   -> txt_0 = text with  \-.+$  removed,
//                                       txt_1 = text with  ^[^\-]+\-  removed.
// Cell texts come from outside, and a backtracking matcher recurses per character,
// so a long cell could exhaust the stack. The scan below decides the same in one
// pass; the tests compare the two on every short text over the characters that
// matter. `.` stops at a line break ('\n' or '\r'), `[^\-]` does not.
bool SplitsAtFirstHyphen(const std::string& text, size_t hyphen) {
  if (hyphen == std::string::npos || hyphen == 0 || hyphen + 1 == text.size()) return false;
  return text.find_first_of("\n\r", hyphen + 1) == std::string::npos;
}

}  // namespace

ResourceCacheSimpleCSV::SHEET_CELL ResourceCacheSimpleCSV::SHEET_CELL::CreateCell(const std::string& _txt) {
  SHEET_CELL cell;
  cell.txt = _txt;
  const size_t hyphen = _txt.find('-');
  if (SplitsAtFirstHyphen(_txt, hyphen)) {
    cell.txt_0 = _txt.substr(0, hyphen);
    cell.txt_1 = _txt.substr(hyphen + 1);
  } else {
    cell.txt_0 = _txt;
  }
  return cell;
}

}  // namespace vellura
