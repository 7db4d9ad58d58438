#pragma once
// Memory for scene objects and their components. A drawn line is thousands of
// same-sized objects made and freed together; taking their blocks from lists of
// one size each is several times faster than the general heap and leaves out its
// per-block header. Blocks freed go back to their list; the slabs they are cut
// from go back to the heap once every block is free again (the world is gone).
// Scene objects live on the game's one thread, and so does the pool.
//
// Under AddressSanitizer every block comes from the heap, so a stale pointer to a
// freed object is still caught.
#include <cstddef>

namespace vellura {

class BlockPool {
 public:
  static constexpr size_t kAlignment = 8;  // every block's; GameObject and Component need no more

  static void* Allocate(size_t size);
  static void Free(void* block, size_t size) noexcept;
};

}  // namespace vellura
