// Replay input lines: any text is either a replay or one runtime_error naming the line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const vellura::Replay replay = vellura::Replay::Parse(in, "fuzz.jsonl");
    for (int64_t f = 1; f <= replay.LastFrame() && f < 1000; ++f) (void)replay.EventsOf(f);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
