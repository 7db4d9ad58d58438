#pragma once
// A picture for the user interface, decoded from a PNG file: RGBA pixels, top
// row first. Free of GL, so headless tools and tests read pictures too.
#include <cstdint>
#include <string>
#include <vector>

namespace vellura {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  // Throws EngineError naming the file when it is missing, unreadable or not a
  // PNG that decodes (a truncated or damaged file among them).
  static PngImage Read(const std::string& path);
};

}  // namespace vellura
