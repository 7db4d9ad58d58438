#pragma once
// What the process holds at one moment: resident memory (from /proc/self/statm)
// and heap bytes in use. Under AddressSanitizer the heap figure is the
// sanitizer's own count of live allocations, since its quarantine keeps freed
// blocks resident for a while and resident memory then says little.
#include <cstddef>

namespace vellura::test {

struct MemoryProbe {
  static size_t ResidentBytes();
  // The most the process has held resident since it started.
  static size_t PeakResidentBytes();
  static size_t HeapBytes();
  // Whether resident memory follows the heap closely enough to be compared (no
  // sanitizer quarantine in between).
  static bool ResidentIsMeaningful();
};

}  // namespace vellura::test
