#pragma once
// The map sheets: grid maps read from the built-in text "output", offered as named
// sheets of text cells that can be searched by position, by exact text or by text
// prefix. It sits on the child "MapData" of the global object "SystemCore"; only
// the grid map builder reads it, and its user loads it first (StartLoading).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/stage_data/BlockDataList.h"

namespace vellura {

class MapData : public Component {
 public:
  // One non-empty cell. Searches hand out the stored cells, never copies.
  struct CellInfo {
    CellInfo(int32_t col, int32_t ver, std::string t) : column(col), verce(ver), text(std::move(t)) {}

    int32_t column;
    int32_t verce;  // row
    std::string text;
  };
  using Cell = std::shared_ptr<CellInfo>;

  // One sheet. Every search walks `cel_list` from the front; texts compare exactly,
  // and the "Start" searches test for a prefix.
  struct SheetInfo {
    // Appends a cell and widens the counts to cover it.
    void AddCell(Cell cell);

    Cell GetCell(int32_t h, int32_t v) const;
    Cell FindCell(const std::string& text) const;
    // Whichever of the two texts comes first in the cell list wins.
    Cell FindCell(const std::string& text1, const std::string& text2) const;
    Cell FindStartCell(const std::string& text) const;
    std::vector<Cell> FindCellList(const std::string& text) const;
    std::vector<Cell> FindStartCellList(const std::string& text) const;

    int32_t cols_count_ = 0;  // one past the largest column of any cell
    int32_t ver_count_ = 0;   // one past the largest row of any cell
    std::vector<Cell> cel_list;

   private:
    template <class Match>
    Cell First(Match match) const;
    template <class Match>
    std::vector<Cell> All(Match match) const;
  };

  // The MapData on "SystemCore/MapData"; throws when the scene lacks either.
  static MapData& Find(World& world);

  // Reads "output" and rebuilds the sheets; a missing or bad resource throws and
  // changes nothing.
  void StartLoading();
  // Rebuilds `sheet_names_` and `sheet_list_` from `block_datas_`. A repeated sheet
  // name throws there: the sheets before it stay, no later one is read.
  void Setting();
  const std::vector<std::string>& GetSheetNames() const { return sheet_names_; }
  // Throws when no sheet has that name.
  const SheetInfo& GetSheetInfo(const std::string& sheet_name) const;

  std::optional<BlockDataList> block_datas_;  // empty until StartLoading
  std::vector<std::string> sheet_names_;
  std::map<std::string, SheetInfo> sheet_list_;
};

}  // namespace vellura
