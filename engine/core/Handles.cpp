/*
 * Issues ids made of a slot index and a generation, with a map from address to id beside the
 * slots; IdOf and Release keep the two in step.
 */
#include "engine/core/Handles.h"

namespace vellura {

ObjectId HandleTable::IdOf(void* target) {
  // One lookup both finds and inserts; a new entry holds a null id until Add fills it.
  const auto [at, made] = ids_.try_emplace(target);
  if (made) at->second = Add(target);
  return at->second;
}

void HandleTable::Release(const void* target) {
  const auto at = ids_.find(target);
  if (at == ids_.end()) return;
  Remove(at->second);
  ids_.erase(at);
}

ObjectId HandleTable::Add(void* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void HandleTable::Remove(ObjectId id) {
  if (Get(id) == nullptr) return;
  Slot& s = slots_[id.index];
  s.target = nullptr;
  // Skips 0 on wrap-around, as that generation marks a null id.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(id.index);
}

}  // namespace vellura
