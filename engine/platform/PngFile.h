#pragma once
// Writing screenshots: RGBA pixels, top row first, stored as an RGB PNG (the
// screen has no transparency to keep).
#include <cstdint>
#include <string>
#include <vector>

namespace vellura {

// Throws EngineError naming the file when the pixels do not match the size or
// the file cannot be written.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace vellura
