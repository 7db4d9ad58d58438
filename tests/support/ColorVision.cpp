/*
 * Measures how far apart two sRGB colours look, to normal sight or under a simulated colour
 * deficiency, and how strongly their luminance contrasts. A difference sends both colours through
 * the simulation, then into Lab, then into the CIEDE2000 formula; contrast goes straight from
 * linear light to a ratio. Channels run from 0 to 1, and the matrices and luminance weights expect
 * linear values, so the sRGB curve is undone before them.
 */
#include "tests/support/ColorVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vellura::test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, applied to linear RGB.
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

ColorVision::Rgb Apply(const Matrix& m, const ColorVision::Rgb& v) {
  ColorVision::Rgb out{};
  // Each matrix row sums to about 1, so greys stay grey, but vivid colours can leave the range:
  // pure green under kProtanopia gives 1.052583 for red and -0.048116 for blue, clamped to 1 and
  // 0.
  for (int r = 0; r < 3; ++r) out[r] = std::clamp(m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2], 0.0, 1.0);
  return out;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Hue angle in degrees, 0..360.
double Hue(double b, double a) {
  // A grey has no hue angle; 0 stands in, and the mean hue in Ciede2000 relies on that.
  if (a == 0.0 && b == 0.0) return 0.0;
  const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
  return h < 0.0 ? h + 360.0 : h;
}

// Rises from 0 for greys towards 1 for vivid colours, passing about 0.71 at a chroma of 25.
double Pow7Ratio(double c) {
  const double c7 = std::pow(c, 7.0);
  return std::sqrt(c7 / (c7 + std::pow(25.0, 7.0)));
}

}  // namespace

const char* ColorVision::Name(Deficiency d) {
  switch (d) {
    case Deficiency::kNone: return "normal vision";
    case Deficiency::kProtanopia: return "protanopia";
    case Deficiency::kDeuteranopia: return "deuteranopia";
    case Deficiency::kTritanopia: return "tritanopia";
  }
  return "?";
}

ColorVision::Rgb ColorVision::FromHex(std::string_view hex) {
  // The nine-character form carries alpha, which is accepted but not read: #FF000080 gives 1, 0,
  // 0.
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#')
    throw std::invalid_argument("not a colour: " + std::string(hex));
  Rgb out{};
  for (int i = 0; i < 3; ++i) out[i] = std::stoi(std::string(hex.substr(1 + 2 * i, 2)), nullptr, 16) / 255.0;
  return out;
}

double ColorVision::ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double ColorVision::ToSrgb(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

ColorVision::Rgb ColorVision::ToLinear(const Rgb& c) { return {ToLinear(c[0]), ToLinear(c[1]), ToLinear(c[2])}; }
ColorVision::Rgb ColorVision::ToSrgb(const Rgb& c) { return {ToSrgb(c[0]), ToSrgb(c[1]), ToSrgb(c[2])}; }

ColorVision::Rgb ColorVision::Simulate(const Rgb& srgb, Deficiency d) {
  switch (d) {
    case Deficiency::kNone: return srgb;
    case Deficiency::kProtanopia: return ToSrgb(Apply(kProtanopia, ToLinear(srgb)));
    case Deficiency::kDeuteranopia: return ToSrgb(Apply(kDeuteranopia, ToLinear(srgb)));
    case Deficiency::kTritanopia: return ToSrgb(Apply(kTritanopia, ToLinear(srgb)));
  }
  return srgb;
}

ColorVision::Lab ColorVision::ToLab(const Rgb& srgb) {
  const Rgb l = ToLinear(srgb);
  const double x = 0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2];
  const double y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
  const double z = 0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2];
  const auto f = [](double t) {
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
  };
  // Dividing by the D65 white point brings white to about 1, 1, 1, hence L 100 with a and b near
  // 0.
  const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Sharma, Wu and Dalal, "The CIEDE2000 colour-difference formula" (2005), kL = kC = kH = 1.
double ColorVision::Ciede2000(const Lab& p, const Lab& q) {
  const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
  // Near grey, g approaches 0.5 and stretches a by up to half; for vivid colours it fades to 0.
  const double g = 0.5 * (1.0 - Pow7Ratio((c1 + c2) / 2.0));
  const double a1 = (1.0 + g) * p[1], a2 = (1.0 + g) * q[1];
  const double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
  const double h1 = Hue(p[2], a1), h2 = Hue(q[2], a2);
  const bool achromatic = c1p * c2p == 0.0;

  double dh = achromatic ? 0.0 : h2 - h1;
  // Takes the short way round the hue circle: from 350 to 10 degrees is -340, which becomes 20.
  if (dh > 180.0) dh -= 360.0;
  if (dh < -180.0) dh += 360.0;
  const double d_l = q[0] - p[0];
  const double d_c = c2p - c1p;
  const double d_h = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));

  const double l_mean = (p[0] + q[0]) / 2.0, c_mean = (c1p + c2p) / 2.0;
  // If either colour is grey its hue is 0, so the plain sum is already the other colour's hue and
  // must not be halved.
  double h_mean = h1 + h2;
  if (!achromatic) {
    // The mean must lie on the shorter arc: 350 and 10 average to 0 here, where a plain mean would
    // give 180, the opposite hue.
    if (std::abs(h1 - h2) <= 180.0) h_mean = (h1 + h2) / 2.0;
    else h_mean = (h1 + h2 < 360.0 ? h1 + h2 + 360.0 : h1 + h2 - 360.0) / 2.0;
  }
  const double t = 1.0 - 0.17 * std::cos(Radians(h_mean - 30.0)) + 0.24 * std::cos(Radians(2.0 * h_mean)) +
                   0.32 * std::cos(Radians(3.0 * h_mean + 6.0)) - 0.20 * std::cos(Radians(4.0 * h_mean - 63.0));
  const double d_theta = 30.0 * std::exp(-std::pow((h_mean - 275.0) / 25.0, 2.0));
  const double r_c = 2.0 * Pow7Ratio(c_mean);
  const double l50 = (l_mean - 50.0) * (l_mean - 50.0);
  // The weight is 1 at mid lightness and about 1.75 at L 0 or 100, so the same lightness step
  // counts for less at the extremes.
  const double s_l = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
  const double s_c = 1.0 + 0.045 * c_mean;
  const double s_h = 1.0 + 0.015 * c_mean * t;
  // Couples the chroma and hue terms, and matters only for vivid colours with a mean hue near 275
  // degrees, where d_theta peaks.
  const double r_t = -std::sin(Radians(2.0 * d_theta)) * r_c;
  const double l = d_l / s_l, c = d_c / s_c, h = d_h / s_h;
  return std::sqrt(l * l + c * c + h * h + r_t * c * h);
}

double ColorVision::Difference(const Rgb& a, const Rgb& b, Deficiency d) {
  return Ciede2000(ToLab(Simulate(a, d)), ToLab(Simulate(b, d)));
}

double ColorVision::RelativeLuminance(const Rgb& srgb) {
  const Rgb l = ToLinear(srgb);
  return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double ColorVision::ContrastRatio(const Rgb& a, const Rgb& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Putting the lighter colour on top makes the argument order irrelevant, and the 0.05 keeps
  // black from dividing by zero: white against black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vellura::test
