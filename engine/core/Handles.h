#pragma once
// Generational ids for scene objects and components: a slot is reused after its
// owner is destroyed, but with a new generation, so a stale id never resolves.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vellura {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never issued: a default id is null
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

// When an object or component gets its handle: at once, or when the first Ref to
// it is made. Copies wait: the points of a drawn line are never referred to.
enum class HandleMaking : uint8_t { kAtOnce, kOnFirstUse };

class HandleTable {
 public:
  // The handle of a live target, made on the first call. Targets keep no id of
  // their own: a drawn line's points, which nobody refers to, carry none.
  ObjectId IdOf(void* target);
  // Retires target's handle, if it has one: every id made of it reads as null
  // from now on, and a later object at the same address gets a new one.
  void Release(const void* target);
  void* Get(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.target : nullptr;
  }
  size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
  };
  ObjectId Add(void* target);
  void Remove(ObjectId id);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::unordered_map<const void*, ObjectId> ids_;  // of the targets that have one
};

}  // namespace vellura
