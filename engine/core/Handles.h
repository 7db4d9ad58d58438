#pragma once
// Generational ids for scene objects and components: a slot is reused after its
// owner is destroyed, but with a new generation, so a stale id never resolves.
#include <cstddef>
#include <cstdint>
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
  ObjectId Add(void* target);
  void Remove(ObjectId id);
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
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace vellura
