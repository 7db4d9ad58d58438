#pragma once
// The layout record of one stage: its helicopters, people, waiting buildings,
// pre-drawn lines and moving hazards. The controllers keep pointers to these
// very records (not copies) and write the objects they made into the records'
// `action_`.
#include <vector>

#include "engine/core/FieldList.h"
#include "engine/math/Vector.h"
#include "game/gameplay/CharacterInfo.h"
#include "game/gameplay/HazardInfo.h"
#include "game/gameplay/HelicopterInfo.h"
#include "game/gameplay/PriorLineInfo.h"

namespace vellura {

struct StageInfo {
  std::vector<HelicopterInfo> heli_info_;
  std::vector<CharacterInfo> chara_info_;
  std::vector<Vector3> building_pos_;  // only x and z are used: buildings stand on the ground
  std::vector<PriorLineInfo> prior_line_info_;
  std::vector<HazardInfo> hazard_info_;  // moving hazards; a stage may have none

  static void Describe(FieldList<StageInfo>& f) {
    f.Field("heli_info_", &StageInfo::heli_info_)
        .Field("chara_info_", &StageInfo::chara_info_)
        .Field("building_pos_", &StageInfo::building_pos_)
        .Field("prior_line_info_", &StageInfo::prior_line_info_)
        .Field("hazard_info_", &StageInfo::hazard_info_);
  }
};

}  // namespace vellura
