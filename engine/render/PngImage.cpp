/*
 * Loads a whole file into memory, has stb_image decode it and copies the pixels into the image's
 * own vector. The result therefore does not depend on stb's buffer, which is freed when Read ends,
 * by return or by exception.
 */
#include "engine/render/PngImage.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Error.h"

// Private to this file, so other modules may link their own copy of stb.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace vellura {

namespace {

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EngineError("image '" + path + "' cannot be opened");
  // The extra brackets round the first argument keep this from being parsed as a function
  // declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EngineError("image '" + path + "' cannot be read");
  return bytes;
}

struct PixelsFree {
  void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

}  // namespace

PngImage PngImage::Read(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadBytes(path);
  if (bytes.empty()) throw EngineError("image '" + path + "' is empty");
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not used further.
  const std::unique_ptr<stbi_uc, PixelsFree> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4));
  if (!pixels || width <= 0 || height <= 0) {
    const char* reason = stbi_failure_reason();
    throw EngineError("image '" + path + "' does not decode as a PNG (" + (reason != nullptr ? reason : "unknown") +
                      ")");
  }
  PngImage image;
  image.width = width;
  image.height = height;
  // Widened before multiplying, so the product is not computed in int. A 2 x 3 picture takes 24
  // bytes.
  image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
  return image;
}

}  // namespace vellura
