/*
 * Replaces the global allocation operators so that each block passes through Allocate and Free,
 * which keep running totals in one shared Counts. While a trace is on, Allocate also notes new
 * blocks in fixed slots and Free blanks the slot of a block that goes away. StopTrace returns the
 * sizes still standing.
 */
#include "bench/AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace vellura {

namespace {

// Plain counters: the benchmarks that read them run on one thread.
struct Counts {
  int64_t bytes = 0;
  int64_t blocks = 0;
  bool tracing = false;
  int traced = 0;
  void* trace_block[AllocationCounter::kTraceSlots] = {};
  size_t trace_size[AllocationCounter::kTraceSlots] = {};
};

Counts& State() {
  static Counts counts;  // no allocation: safe to reach from operator new
  return counts;
}

}  // namespace

AllocationCounter::Totals AllocationCounter::Live() { return {State().bytes, State().blocks}; }

void AllocationCounter::StartTrace() {
  // Only the count is reset; old slot contents past it are not read.
  State().traced = 0;
  State().tracing = true;
}

std::vector<size_t> AllocationCounter::StopTrace() {
  Counts& s = State();
  // Must come before the vector is filled: push_back allocates through Allocate, and would
  // otherwise add its own blocks to the trace being read.
  s.tracing = false;
  std::vector<size_t> alive;
  for (int i = 0; i < s.traced; ++i)
    if (s.trace_block[i] != nullptr) alive.push_back(s.trace_size[i]);
  return alive;
}

void* AllocationCounter::Allocate(size_t size) {
  // malloc may return null for size 0, which the next line would take for lack of memory.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  Counts& s = State();
  s.bytes += static_cast<int64_t>(malloc_usable_size(block));
  ++s.blocks;
  if (s.tracing && s.traced < kTraceSlots) {
    s.trace_block[s.traced] = block;
    // Keeps the requested size, not the usable one added to the totals. Once the slots are full,
    // further blocks are counted but not traced.
    s.trace_size[s.traced++] = size;
  }
  return block;
}

void AllocationCounter::Free(void* block) {
  if (block == nullptr) return;
  Counts& s = State();
  // The size has to be read while the block still exists, so this comes before std::free.
  s.bytes -= static_cast<int64_t>(malloc_usable_size(block));
  --s.blocks;
  if (s.tracing)
    for (int i = 0; i < s.traced; ++i)
      if (s.trace_block[i] == block) s.trace_block[i] = nullptr;
  std::free(block);
}

}  // namespace vellura

// The engine allocates with the plain and array forms; over-aligned types are not
// used in it, so the aligned forms keep the library's own versions.
void* operator new(size_t size) { return vellura::AllocationCounter::Allocate(size); }
void* operator new[](size_t size) { return vellura::AllocationCounter::Allocate(size); }
// The nothrow form must report failure as null, so the bad_alloc from Allocate stops here.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return vellura::AllocationCounter::Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { vellura::AllocationCounter::Free(block); }
void operator delete[](void* block) noexcept { vellura::AllocationCounter::Free(block); }
// The size passed in is ignored, as Free asks the allocator for it.
void operator delete(void* block, size_t) noexcept { vellura::AllocationCounter::Free(block); }
void operator delete[](void* block, size_t) noexcept { vellura::AllocationCounter::Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { vellura::AllocationCounter::Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { vellura::AllocationCounter::Free(block); }
