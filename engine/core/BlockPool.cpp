#include "engine/core/BlockPool.h"

#include <array>
#include <new>
#include <vector>

namespace vellura {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = BlockPool::kAlignment;  // block sizes are multiples of this
constexpr size_t kLargest = 256;                  // larger blocks come from the heap
constexpr size_t kSlabBytes = 16384;

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::array<FreeBlock*, kLargest / kGrain + 1> free{};
  std::vector<void*> slabs;
  size_t live = 0;  // blocks handed out and not yet freed
};

Pools& ThePools() {
  static Pools* pools = new Pools();  // never destroyed: blocks may be freed during exit
  return *pools;
}

size_t ClassOf(size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }

// Cuts a new slab into blocks of one size class.
FreeBlock* Refill(Pools& pools, size_t size_class) {
  const size_t block = size_class * kGrain;
  char* slab = static_cast<char*>(::operator new(kSlabBytes));
  pools.slabs.push_back(slab);
  FreeBlock* head = nullptr;
  for (size_t at = kSlabBytes / block; at-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(slab + at * block);
    b->next = head;
    head = b;
  }
  return head;
}

// Once every block is back (the last world is gone), the slabs go back to the heap.
void ReleaseAll(Pools& pools) noexcept {
  for (void* slab : pools.slabs) ::operator delete(slab);
  pools.slabs.clear();
  pools.free.fill(nullptr);
}

}  // namespace

void* BlockPool::Allocate(size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  Pools& pools = ThePools();
  const size_t c = ClassOf(size);
  FreeBlock* b = pools.free[c];
  if (b == nullptr) b = Refill(pools, c);
  pools.free[c] = b->next;
  ++pools.live;
  return b;
}

void BlockPool::Free(void* block, size_t size) noexcept {
  if (block == nullptr) return;
  if (!kPooled || size > kLargest) {
    ::operator delete(block);
    return;
  }
  Pools& pools = ThePools();
  const size_t c = ClassOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = pools.free[c];
  pools.free[c] = b;
  if (--pools.live == 0) ReleaseAll(pools);
}

}  // namespace vellura
