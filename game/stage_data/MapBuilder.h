#pragma once
// Lays out one map sheet: a copy of a kind's template at every cell whose text
// names that kind ("箱" a "Block", "支柱" a "Strut"), on a grid `object_space_`
// apart in the local x-y plane of "Clones" (columns along +x, rows along -y). It
// also prepares an empty grid of the sheet's size and notes the start ("S→" or
// "S←") and goal ("G") cells for callers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/stage_data/MapData.h"

namespace vellura {

template <class T>
class TypeBuilder;
class GameObject;
class MapControll;

class MapBuilder : public Component {
 public:
  enum class DIR : int32_t { NONE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
  // The grid records are declared for course layouts; no build fills them.
  struct GRID_ITEM_COURCE {
    DIR dir_in = DIR::NONE;
    DIR dir_out = DIR::NONE;
    Vector3 center_pos{0.0f, 0.0f, 0.0f};
  };
  struct GRID_ITEM {
    std::vector<GRID_ITEM_COURCE> cource_list;
  };
  struct GRID_POS {
    GRID_POS(int32_t h_, int32_t v_) : h(h_), v(v_) {}

    int32_t h;  // column
    int32_t v;  // row
  };

  static void Describe(TypeBuilder<MapBuilder>& t);

  // Once: takes the entry point and the name table of its own object and finds the
  // map sheets on "SystemCore/MapData" (throws when they are missing).
  void Init();
  // Empties the grid and the position lists and forgets the start and goal cells.
  void ClearAll();
  // Builds the named sheet; a name the map sheets do not hold throws before
  // anything changes. Neither initialises nor removes earlier copies.
  void Create(const std::string& map_name);
  // Places the copies of one sheet, kind by kind in the table's order.
  void CreateMapObject(const MapData::SheetInfo& sheet);
  Vector3 CalcPos(int32_t c, int32_t v) const;

  float object_space_ = 0.0f;  // scene data: distance between neighbouring cells
  Ref<MapControll> map_controll_;
  Ref<MapData> map_data_;
  MapData::Cell cell_start_;
  MapData::Cell cell_goal_;
  std::vector<std::vector<GRID_ITEM>> map_grid_data_;  // rows of items
  std::map<std::string, std::vector<GRID_POS>> gridpos_list;
  std::map<std::string, std::vector<Vector3>> dpos_list;
  bool isinit_ = false;

 private:
  void Place(const GameObject& source, const MapData::CellInfo& cell);
};

}  // namespace vellura
