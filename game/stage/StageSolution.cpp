/*
 * Finds a stage's strokes through the builder's scenery objects and matches one to a helicopter by
 * its first waypoint. Both results refer to existing storage, not copies, so they hold only while
 * the record and its strokes stay unchanged.
 */
#include "game/stage/StageSolution.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/HelicopterInfo.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageRecord.h"

namespace vellura {

const std::vector<StageSolution::Stroke>& StageSolution::Of(StageBuilder& builder, int stage) {
  // Static, so the reference returned for a stage without strokes outlives the call.
  static const std::vector<Stroke> kNone;
  if (stage < 0 || static_cast<size_t>(stage) >= builder.stage_objects_.size()) return kNone;
  const Ref<GameObject>& object = builder.stage_objects_[static_cast<size_t>(stage)];
  const Ref<StageRecord> record = object ? object->GetComponent<StageRecord>() : nullptr;
  return record ? record->solution_ : kNone;
}

const StageSolution::Stroke* StageSolution::For(const std::vector<Stroke>& strokes, const HelicopterInfo& heli,
                                                float range) {
  const Vector2 waiting{heli.start_pos_.x, heli.start_pos_.z};
  const Stroke* best = nullptr;
  // Limit and best so far in one: with range 2 and strokes starting 1.5 and 0.5 away, the second
  // wins. A start exactly at the range still counts, and a later tie replaces an earlier one.
  float best_distance = range;
  for (const Stroke& stroke : strokes) {
    if (stroke.empty()) continue;
    const float distance = glm::length(stroke.front() - waiting);
    if (distance <= best_distance) best = &stroke, best_distance = distance;
  }
  return best;
}

}  // namespace vellura
