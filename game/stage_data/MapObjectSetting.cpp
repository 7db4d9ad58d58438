/*
 * Refills the table from empty, so calling Init again duplicates no entry.
 */
#include "game/stage_data/MapObjectSetting.h"

namespace vellura {

void MapObjectSetting::Init() {
  obj_name_map_.clear();
  obj_name_map_.emplace_back("箱", "Block");
  obj_name_map_.emplace_back("支柱", "Strut");
}

}  // namespace vellura
