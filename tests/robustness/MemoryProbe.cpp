/*
 * Takes every figure fresh from the kernel or the allocator and keeps no state, so the calls need
 * no order. One build-time macro picks both the heap source and the answer on whether resident
 * memory can be compared.
 */
#include "tests/robustness/MemoryProbe.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define VELLURA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLURA_ASAN 1
#endif
#endif

#ifdef VELLURA_ASAN
// The sanitizer runtime's own count; g++ ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vellura::test {

size_t MemoryProbe::ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t total_pages = 0, resident_pages = 0;
  // Both numbers are in pages; the first is read only to get past it. If the read fails, the
  // result is 0.
  statm >> total_pages >> resident_pages;
  return resident_pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

size_t MemoryProbe::PeakResidentBytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<size_t>(usage.ru_maxrss) * 1024;  // Linux counts it in KiB
}

size_t MemoryProbe::HeapBytes() {
#ifdef VELLURA_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = ::mallinfo2();
  // Blocks that malloc maps on their own are missing from uordblks, so hblkhd adds them.
  return info.uordblks + info.hblkhd;
#endif
}

bool MemoryProbe::ResidentIsMeaningful() {
#ifdef VELLURA_ASAN
  return false;
#else
  return true;
#endif
}

}  // namespace vellura::test
