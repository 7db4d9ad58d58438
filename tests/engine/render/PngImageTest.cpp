/*
 * Round-trips a tiny picture through the PNG decoder. Four known pixels are encoded in memory,
 * written to a temporary directory and read back by path. The same bytes, cut short or altered,
 * then serve as the bad files that must throw an EngineError.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/render/PngImage.h"
#include "tests/support/TestWorld.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vellura::test {
namespace {

// Two pixels across, two down: opaque red, half-clear green / blue, clear white.
const std::vector<uint8_t> kPixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0};

std::vector<char> PngBytes() {
  std::vector<char> bytes;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        auto* b = static_cast<std::vector<char>*>(out);
        // Appends, so the result is whole however many pieces the writer hands over.
        b->insert(b->end(), static_cast<char*>(data), static_cast<char*>(data) + size);
      },
      &bytes, 2, 2, 4, kPixels.data(), 2 * 4);
  return bytes;
}

std::string WriteFile(const std::string& dir, const std::string& name, const std::vector<char>& bytes) {
  const std::string path = dir + "/" + name;
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(PngImageTest, DecodesRgbaTopRowFirst) {
  const std::string path = WriteFile(TempDir("png"), "icon.png", PngBytes());
  const PngImage image = PngImage::Read(path);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  // Exact bytes: premultiplied alpha would turn the green pixel's 255 into 128, and flipped rows
  // would put blue first.
  EXPECT_EQ(image.rgba, kPixels);
}

// Whatever is wrong with the file, the error names it and says what went wrong.
TEST(PngImageTest, ABadFileIsAnErrorNamingIt) {
  const std::string dir = TempDir("png");
  const std::vector<char> good = PngBytes();
  const std::vector<char> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<char> damaged = good;
  // Starts past the 8-byte signature and the first chunk's length and type, so the file still
  // looks like a PNG but its width is already wrong.
  for (size_t i = 16; i < damaged.size(); i += 3) damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
  const std::string text = "not a picture";
  struct Case {
    std::string file;
    std::string says;
  };
  const Case cases[] = {
      {dir + "/missing.png", "cannot be opened"},
      {WriteFile(dir, "empty.png", {}), "is empty"},
      {WriteFile(dir, "truncated.png", truncated), "does not decode"},
      {WriteFile(dir, "damaged.png", damaged), "does not decode"},
      {WriteFile(dir, "text.png", std::vector<char>(text.begin(), text.end())), "does not decode"},
  };
  for (const Case& c : cases) {
    try {
      PngImage::Read(c.file);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << c.file << " was read";
    } catch (const EngineError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace vellura::test
