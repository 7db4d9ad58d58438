#pragma once
// Counts what the heap holds, by replacing the global operator new and delete in
// the binary that links AllocationCounter.cpp. Sizes are the allocator's usable
// sizes, so a block freed counts as much as it did when it was made.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellura {

class AllocationCounter {
 public:
  struct Totals {
    int64_t bytes = 0;   // usable bytes of the blocks alive
    int64_t blocks = 0;  // blocks alive
  };

  static Totals Live();
  // From StartTrace to StopTrace, the requested sizes of the blocks that were made
  // and are still alive at StopTrace (up to kTraceSlots of them), in order.
  static constexpr int kTraceSlots = 64;
  static void StartTrace();
  static std::vector<size_t> StopTrace();

  // Called by the replaced operators only.
  static void* Allocate(size_t size);
  static void Free(void* block);
};

}  // namespace vellura
