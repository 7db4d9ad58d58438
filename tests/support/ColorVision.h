#pragma once
// Colour as a person sees it, for tests and tools that judge the game's looks:
// sRGB to linear light and back, colour-blindness simulated with the matrices of
// Machado, Oliveira and Fernandes (2009) at full severity, CIELAB (D65), the
// CIEDE2000 difference and the WCAG contrast ratio.
#include <array>
#include <string_view>

namespace vellura::test {

class ColorVision {
 public:
  using Rgb = std::array<double, 3>;  // components in [0, 1]
  using Lab = std::array<double, 3>;
  enum class Deficiency { kNone, kProtanopia, kDeuteranopia, kTritanopia };
  static constexpr std::array<Deficiency, 3> kDeficiencies = {Deficiency::kProtanopia, Deficiency::kDeuteranopia,
                                                              Deficiency::kTritanopia};

  static const char* Name(Deficiency d);
  // "#rrggbb" or "#rrggbbaa" (the alpha is dropped).
  static Rgb FromHex(std::string_view hex);

  static double ToLinear(double srgb);
  static double ToSrgb(double linear);
  static Rgb ToLinear(const Rgb& srgb);
  static Rgb ToSrgb(const Rgb& linear);

  // What a viewer with `d` sees of the sRGB colour `srgb`, as sRGB.
  static Rgb Simulate(const Rgb& srgb, Deficiency d);
  static Lab ToLab(const Rgb& srgb);
  static double Ciede2000(const Lab& a, const Lab& b);
  // CIEDE2000 between two sRGB colours as a viewer with `d` sees them.
  static double Difference(const Rgb& a, const Rgb& b, Deficiency d);

  static double RelativeLuminance(const Rgb& srgb);
  static double ContrastRatio(const Rgb& a, const Rgb& b);
};

}  // namespace vellura::test
