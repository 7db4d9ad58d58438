/*
 * Turns one map sheet into objects: Create sizes an empty grid, notes the start and goal cells,
 * then goes through the name table and places template copies under the clones. Create relies on
 * the references Init takes; ClearAll runs Init itself, so clearing first is enough. Neither
 * touches copies already placed.
 */
#include "game/stage_data/MapBuilder.h"

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "game/stage_data/MapControll.h"
#include "game/stage_data/MapObjectSetting.h"

namespace vellura {
namespace {

// Texts that stand for one cell of a sheet: a kind mapped to one of these gets a
// single copy, at its first cell.
bool IsSingleMarker(const std::string& text) { return text == "S→" || text == "S←" || text == "G"; }

}  // namespace

void MapBuilder::Describe(TypeBuilder<MapBuilder>& t) { t.Field("object_space_", &MapBuilder::object_space_); }

void MapBuilder::Init() {
  if (isinit_) return;
  map_controll_ = &gameObject().Require<MapControll>();
  gameObject().Require<MapObjectSetting>().Init();
  map_data_ = &MapData::Find(world());
  isinit_ = true;
}

void MapBuilder::ClearAll() {
  Init();
  map_grid_data_.clear();
  gridpos_list.clear();
  dpos_list.clear();
  cell_start_ = nullptr;
  cell_goal_ = nullptr;
}

void MapBuilder::Create(const std::string& map_name) {
  const MapData::SheetInfo& sheet = map_data_->GetSheetInfo(map_name);
  map_grid_data_.clear();
  // Indexed by row, then column: a sheet of 3 rows and 5 columns gives 3 vectors of 5 default
  // items.
  for (int32_t v = 0; v < sheet.ver_count_; ++v) map_grid_data_.emplace_back(static_cast<size_t>(sheet.cols_count_));
  cell_start_ = sheet.FindCell("S→", "S←");
  cell_goal_ = sheet.FindCell("G");
  CreateMapObject(sheet);
}

void MapBuilder::CreateMapObject(const MapData::SheetInfo& sheet) {
  for (const auto& [text, template_name] : gameObject().Require<MapObjectSetting>().GetObjNameMap()) {
    const GameObject& source = map_controll_->sources_->Child(template_name);
    if (IsSingleMarker(text)) {
      // A marker the sheet does not hold gives no cell, and so no copy.
      if (MapData::Cell cell = sheet.FindCell(text)) Place(source, *cell);
    } else {
      for (const MapData::Cell& cell : sheet.FindCellList(text)) Place(source, *cell);
    }
  }
}

void MapBuilder::Place(const GameObject& source, const MapData::CellInfo& cell) {
  GameObject& copy = world().Instantiate(source, &*map_controll_->clones_);
  // Set as a local position, so the layout follows the transform of the clones object.
  copy.transform().SetLocalPosition(CalcPos(cell.column, cell.verce));
}

Vector3 MapBuilder::CalcPos(int32_t c, int32_t v) const {
  // Rows count downwards, hence the minus: with a spacing of 2, column 3 of row 1 lies at (6, -2,
  // 0).
  return {object_space_ * static_cast<float>(c), -object_space_ * static_cast<float>(v), 0.0f};
}

}  // namespace vellura
