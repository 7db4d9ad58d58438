/*
 * Turns the parsed sheet records into lists of cells that can be searched. StartLoading reads and
 * parses the text, then Setting rebuilds the names and the sheets from the result, and
 * GetSheetInfo finds a sheet only after both. Each position of a record becomes a cell of its own
 * with that record's text. Cells keep the order of the records, which decides the match a single
 * search returns.
 */
#include "game/stage_data/MapData.h"

#include <limits>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "game/common/GlobalObject.h"
#include "game/stage_data/ParseMapSheets.h"

namespace vellura {

namespace {

// Grows an exclusive upper bound so that it covers `index` (negative indices are
// never valid cells and leave it as it is).
void Cover(int32_t& count, int32_t index) {
  // Column 4 raises a count of 3 to 5, while column 2 leaves it alone. At the largest int32_t the
  // count stops at that value, because adding one would overflow.
  if (index >= count) count = index < std::numeric_limits<int32_t>::max() ? index + 1 : index;
}

}  // namespace

void MapData::SheetInfo::AddCell(Cell cell) {
  Cover(cols_count_, cell->column);
  Cover(ver_count_, cell->verce);
  // Comes after the counts, since the move leaves `cell` null.
  cel_list.push_back(std::move(cell));
}

template <class Match>
MapData::Cell MapData::SheetInfo::First(Match match) const {
  for (const Cell& c : cel_list)
    if (match(*c)) return c;
  return nullptr;
}

template <class Match>
std::vector<MapData::Cell> MapData::SheetInfo::All(Match match) const {
  std::vector<Cell> found;
  for (const Cell& c : cel_list)
    if (match(*c)) found.push_back(c);
  return found;
}

MapData::Cell MapData::SheetInfo::GetCell(int32_t h, int32_t v) const {
  // With 5 columns, h = 5 is refused without a walk through the list. A position within the counts
  // can still be empty, and the search below then gives null.
  if (h < 0 || v < 0 || h >= cols_count_ || v >= ver_count_) return nullptr;
  return First([&](const CellInfo& c) { return c.column == h && c.verce == v; });
}

MapData::Cell MapData::SheetInfo::FindCell(const std::string& text) const {
  return First([&](const CellInfo& c) { return c.text == text; });
}

MapData::Cell MapData::SheetInfo::FindCell(const std::string& text1, const std::string& text2) const {
  return First([&](const CellInfo& c) { return c.text == text1 || c.text == text2; });
}

// A plain byte prefix: the sheets' texts are markers and words, where a
// language-aware comparison would decide the same.
MapData::Cell MapData::SheetInfo::FindStartCell(const std::string& text) const {
  // An empty prefix matches every text, so it gives the first cell of the sheet.
  return First([&](const CellInfo& c) { return c.text.starts_with(text); });
}

std::vector<MapData::Cell> MapData::SheetInfo::FindCellList(const std::string& text) const {
  return All([&](const CellInfo& c) { return c.text == text; });
}

std::vector<MapData::Cell> MapData::SheetInfo::FindStartCellList(const std::string& text) const {
  return All([&](const CellInfo& c) { return c.text.starts_with(text); });
}

MapData& MapData::Find(World& world) {
  Ref<GlobalObject> core = GlobalObject::GetInstance(world, "SystemCore");
  if (!core) throw EngineError("no global object \"SystemCore\" holds the map sheets");
  return core->gameObject().Child("MapData").Require<MapData>();
}

void MapData::StartLoading() {
  const std::optional<std::string> text = world().Get<Resources>().LoadText("output");
  if (!text) throw EngineError("map sheets: the built-in resource \"output\" does not exist");
  BlockDataList read;
  std::string error;
  if (!ParseMapSheets(*text, read, error)) throw EngineError("map sheets: resource \"output\": " + error);
  block_datas_ = std::move(read);
  Setting();
}

void MapData::Setting() {
  if (!block_datas_) throw EngineError("map sheets: nothing loaded yet (StartLoading first)");
  sheet_names_.clear();
  sheet_list_.clear();
  for (const BlockDataList::BlockData& b : block_datas_->block_data) {
    sheet_names_.push_back(b.name);
    SheetInfo s;
    // A record with the text "箱" and two positions yields two cells, both reading "箱".
    for (const BlockDataList::Data& d : b.data)
      for (const BlockDataList::Position& p : d.pos_list) s.AddCell(std::make_shared<CellInfo>(p.x, p.y, d.text));
    // `emplace` keeps an entry that is already there and reports false, which is how a repeated
    // name is noticed.
    if (!sheet_list_.emplace(b.name, std::move(s)).second)
      throw EngineError("map sheets: the sheet name \"" + b.name + "\" is used twice");
  }
}

const MapData::SheetInfo& MapData::GetSheetInfo(const std::string& sheet_name) const {
  auto it = sheet_list_.find(sheet_name);
  if (it == sheet_list_.end()) throw EngineError("map sheets: no sheet named \"" + sheet_name + "\"");
  // The reference points into the map, so it dangles once Setting clears the sheets; cells a
  // caller holds by shared pointer live on.
  return it->second;
}

}  // namespace vellura
