// Makes the installed icon sizes from the one large icon, at build time:
//   vellura_icon_resize SOURCE.png OUT_DIR NAME SIZE...
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png, the layout of a hicolor icon theme.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Private to this tool, like every other copy of stb in the project.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "vellura_icon_resize: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return Fail("usage: vellura_icon_resize SOURCE.png OUT_DIR NAME SIZE...");
  const std::string source = argv[1];
  const std::filesystem::path out = argv[2];
  const std::string name = argv[3];
  int width = 0, height = 0;
  // Four channels whatever the source has: a theme icon may be drawn on any background.
  stbi_uc* pixels = stbi_load(source.c_str(), &width, &height, nullptr, 4);
  if (pixels == nullptr) return Fail(source + ": " + stbi_failure_reason());
  int status = 0;
  for (int i = 4; i < argc && status == 0; ++i) {
    const int size = std::atoi(argv[i]);
    // Only shrinking: an icon blown up from a smaller source would look soft.
    if (size <= 0 || size > width || size > height) {
      status = Fail(std::string("size '") + argv[i] + "' is not between 1 and the source's " + std::to_string(width));
      continue;
    }
    std::vector<stbi_uc> icon(static_cast<size_t>(size) * size * 4);
    stbir_resize_uint8_srgb(pixels, width, height, 0, icon.data(), size, size, 0, 4, 3, 0);
    const std::string edge = std::to_string(size);
    const std::filesystem::path dir = out / (edge + "x" + edge) / "apps";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (name + ".png")).string();
    if (stbi_write_png(file.c_str(), size, size, 4, icon.data(), size * 4) == 0)
      status = Fail(file + ": cannot be written");
  }
  stbi_image_free(pixels);
  return status;
}
