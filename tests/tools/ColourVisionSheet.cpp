// A screenshot as four viewers see it, side by side: normal vision, protanopia,
// deuteranopia and tritanopia (full severity), for judging the game's colours.
//   colour_vision_sheet IN.png OUT.png
#include <cstdio>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "tests/support/ColorVision.h"

using vellura::test::ColorVision;

// Exits with 2 for a wrong number of arguments, 1 when reading or writing fails, and 0 once the
// sheet is written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.png OUT.png\n", argv[0]);
    return 2;
  }
  int w = 0, h = 0, channels = 0;
  // The final 3 makes stb deliver RGB whatever the file holds, so the loops can rely on three
  // bytes per pixel; `channels` only receives the file's own count.
  stbi_uc* in = stbi_load(argv[1], &w, &h, &channels, 3);
  if (in == nullptr) {
    std::fprintf(stderr, "%s: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  constexpr int kPanels = 4;
  constexpr int kGap = 8;  // a dark gutter between the panels
  // Gutters lie between panels only: for w = 100 this is 4 * 100 + 3 * 8 = 424.
  const int out_w = kPanels * w + (kPanels - 1) * kGap;
  // The fill value is what remains visible in the gutters, since the loops write only panel
  // pixels.
  std::vector<unsigned char> out(static_cast<size_t>(out_w) * h * 3, 24);
  const ColorVision::Deficiency panels[kPanels] = {ColorVision::Deficiency::kNone, ColorVision::Deficiency::kProtanopia,
                                                   ColorVision::Deficiency::kDeuteranopia,
                                                   ColorVision::Deficiency::kTritanopia};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const stbi_uc* p = in + (static_cast<size_t>(y) * w + x) * 3;
      const ColorVision::Rgb rgb = {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
      for (int k = 0; k < kPanels; ++k) {
        const ColorVision::Rgb seen = ColorVision::Simulate(rgb, panels[k]);
        // Panel k starts at column k * (w + kGap): with w = 100, panel 2 begins at 216.
        unsigned char* q = &out[(static_cast<size_t>(y) * out_w + k * (w + kGap) + x) * 3];
        // The cast cuts off the fraction, so adding 0.5 rounds to nearest; 1.0 gives 255.5 and
        // ends as 255. This relies on components within [0, 1].
        for (int c = 0; c < 3; ++c) q[c] = static_cast<unsigned char>(seen[c] * 255.0 + 0.5);
      }
    }
  }
  stbi_image_free(in);
  // Rows are packed without padding, hence a stride of out_w * 3 bytes. A result of 0 means
  // failure.
  if (stbi_write_png(argv[2], out_w, h, 3, out.data(), out_w * 3) == 0) {
    std::fprintf(stderr, "%s: could not write\n", argv[2]);
    return 1;
  }
  return 0;
}
