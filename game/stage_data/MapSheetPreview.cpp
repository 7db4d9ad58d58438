/*
 * Builds one sheet in the scene and reports the result. The name is checked before anything is
 * cleared, so an unknown one leaves the previous layout standing. The size then comes from the
 * sheet data, the start and goal cells from the builder, and the copies from the clone container
 * in child order.
 */
#include "game/stage_data/MapSheetPreview.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/World.h"
#include "game/stage_data/MapBuilder.h"
#include "game/stage_data/MapControll.h"
#include "game/stage_data/MapData.h"

namespace vellura {
namespace {

std::string Number(float value) {
  std::ostringstream s;
  s << value + 0.0f;  // no "-0" for the first row
  return s.str();
}

std::string CellText(const char* what, const MapData::Cell& cell) {
  if (!cell) return std::string("no ") + what;
  return std::string(what) + " " + cell->text + " at (" + std::to_string(cell->column) + ", " +
         std::to_string(cell->verce) + ")";
}

void RequireSheet(const MapData& data, const std::string& sheet_name) {
  const auto& names = data.GetSheetNames();
  if (std::find(names.begin(), names.end(), sheet_name) != names.end()) return;
  std::string known;
  // The separator is left out while `known` is still empty, so the names a and b read "a, b".
  for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
  throw EngineError("no map sheet named \"" + sheet_name + "\" (the sheets: " + known + ")");
}

}  // namespace

void MapSheetPreview::Print(World& world, const std::string& sheet_name, std::ostream& out) {
  Ref<MapControll> controll = world.FindObjectOfType<MapControll>(true);
  if (!controll) throw EngineError("the scene has no grid map builder (MapControll; see data/gridmap/grid_map.json)");
  MapData& data = MapData::Find(world);
  data.StartLoading();
  RequireSheet(data, sheet_name);
  // This also runs the controller's Init, which fills in the builder and the clone container used
  // below, so it has to come before GetBuilder.
  controll->ClearAll();
  MapBuilder& builder = *controll->GetBuilder();
  builder.ClearAll();
  builder.Create(sheet_name);

  const MapData::SheetInfo& sheet = data.GetSheetInfo(sheet_name);
  out << "sheet \"" << sheet_name << "\": " << sheet.cols_count_ << " columns x " << sheet.ver_count_ << " rows, "
      << CellText("start", builder.cell_start_) << ", " << CellText("goal", builder.cell_goal_) << "\n";
  const GameObject& clones = *controll->clones_;
  for (int i = 0; i < clones.childCount(); ++i) {
    const GameObject& copy = clones.GetChild(i);
    const Vector3& p = copy.transform().localPosition();
    out << copy.name() << " (" << Number(p.x) << ", " << Number(p.y) << ", " << Number(p.z) << ")\n";
  }
}

}  // namespace vellura
