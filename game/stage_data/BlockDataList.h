#pragma once
// The map sheet file ("output") as read: sheets in file order, each grouping its
// cells by text. The JSON keys are the field names.
#include <cstdint>
#include <string>
#include <vector>

namespace vellura {

struct BlockDataList {
  struct Position {
    int32_t x = 0;  // column, from 0
    int32_t y = 0;  // row, from 0
  };
  // Every cell of one sheet that holds `text`.
  struct Data {
    std::vector<Position> pos_list;
    std::string text;
  };
  struct BlockData {
    std::vector<Data> data;
    std::string name;  // the key the sheet is found by
  };

  std::vector<BlockData> block_data;
};

}  // namespace vellura
