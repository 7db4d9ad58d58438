/*
 * Ties the stage layout and its reference strokes to the field names they are read by.
 */
#include "game/stage/StageRecord.h"

#include "engine/core/ComponentType.h"

namespace vellura {

void StageRecord::Describe(TypeBuilder<StageRecord>& t) {
  t.Field("stage_info_", &StageRecord::stage_info_).Field("solution_", &StageRecord::solution_);
}

}  // namespace vellura
