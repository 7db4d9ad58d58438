#include "engine/render/DrawPoses.h"

#include "engine/core/GameObject.h"
#include "engine/render/MotionBlend.h"

namespace vellura {

void DrawPoses::Begin(MotionBlend* blend) {
  // A frame that gathered everything afresh leaves buckets for every point of
  // every line; a still frame after it needs a handful, and clearing all those
  // buckets each frame would cost more than the rest of its work.
  if (parents_.bucket_count() > 64 && parents_.size() * 4 < parents_.bucket_count()) {
    decltype(parents_)().swap(parents_);  // "= {}" would clear and keep the buckets
  } else {
    parents_.clear();
  }
  blend_ = blend;
}

glm::mat4 DrawPoses::LocalMatrix(GameObject& object, bool moves, bool parent_moves) {
  if (blend_ != nullptr && (moves || parent_moves)) {
    if (moves) blend_->Notice(object);
    glm::mat4 blended;
    if (blend_->BlendedLocalMatrix(object, blended)) return blended;
  }
  return object.transform().localMatrix();
}

const DrawPoses::Parent& DrawPoses::ParentOf(GameObject& object) {
  if (auto it = parents_.find(&object); it != parents_.end()) return it->second;
  GameObject* up = object.parent();
  const Parent* above = up != nullptr ? &ParentOf(*up) : nullptr;  // unordered_map keeps references
  const bool moves = blend_ != nullptr && MotionBlend::MovesInFixedStep(object);
  const glm::mat4 local = LocalMatrix(object, moves, above != nullptr && above->moves);
  const glm::mat4 world = above != nullptr ? above->world * local : local;
  return parents_.emplace(&object, Parent{world, moves}).first->second;
}

glm::mat4 DrawPoses::WorldMatrix(GameObject& object) {
  GameObject* up = object.parent();
  const Parent* above = up != nullptr ? &ParentOf(*up) : nullptr;
  const bool moves = blend_ != nullptr && MotionBlend::MovesInFixedStep(object);
  const glm::mat4 local = LocalMatrix(object, moves, above != nullptr && above->moves);
  return above != nullptr ? above->world * local : local;
}

}  // namespace vellura
