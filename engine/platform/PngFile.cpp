/*
 * Checks an RGBA buffer against its stated size, drops the alpha bytes and writes the rest as PNG
 * through stb.
 */
#include "engine/platform/PngFile.h"

#include "engine/core/Error.h"

// Private to this file, so other modules may link their own copy of stb.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vellura {

void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // Negative sides count as zero and are rejected below; widening before the multiplication keeps
  // large sizes from overflowing int.
  const size_t pixels = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0);
  if (pixels == 0 || rgba.size() != pixels * 4) {
    throw EngineError("screenshot '" + path + "': " + std::to_string(rgba.size()) + " bytes do not make a " +
                      std::to_string(width) + " x " + std::to_string(height) + " image");
  }
  std::vector<uint8_t> rgb(pixels * 3);
  for (size_t i = 0; i < pixels; ++i) {
    rgb[i * 3 + 0] = rgba[i * 4 + 0];
    rgb[i * 3 + 1] = rgba[i * 4 + 1];
    rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  // The last argument is the row stride in bytes: rows are packed, three bytes a pixel.
  if (stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) == 0) {
    throw EngineError("screenshot '" + path + "' cannot be written");
  }
}

}  // namespace vellura
