#pragma once
// A text loader that also declares the records of a simple spreadsheet book: the
// book as it arrives (named sheets of strings) and as parsed (named tables of
// cells), and the rule that splits a cell text at its first hyphen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/stage_data/ResourceCacheText.h"

namespace vellura {

class ResourceCacheSimpleCSV : public ResourceCacheText {
 public:
  // A cell: its whole text and the two halves around the first hyphen.
  struct SHEET_CELL {
    // "stage-12" gives "stage" and "12", "a-b-c" gives "a" and "b-c". A text with no
    // hyphen, one at the very start, nothing after it, or a line break after it
    // keeps the whole text as `txt_0` and an empty `txt_1`.
    static SHEET_CELL CreateCell(const std::string& _txt);

    std::string txt;
    std::string txt_0;
    std::string txt_1;
  };
  struct SHEET {
    std::string name;
    int32_t cols_cnt = 0;
    std::vector<std::vector<SHEET_CELL>> data_table;  // rows of cells
  };
  struct IN_SHEET {
    std::string name;
    std::optional<std::vector<std::string>> data;
  };
  struct IN_BOOK {
    std::vector<IN_SHEET> data_list;
  };

  std::vector<SHEET> sheets;
};

}  // namespace vellura
