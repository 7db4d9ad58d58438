/*
 * Converts between a surface pattern and its name, both ways through one table.
 */
#include "engine/render/SurfacePattern.h"

#include <array>

namespace vellura {

namespace {

// Indexed by the enum's value, so the order here must match the order in SurfacePattern.
constexpr std::array<std::string_view, kSurfacePatternCount> kPatternNames = {"none", "lawn", "paving"};

}  // namespace

std::string_view SurfacePatternName(SurfacePattern pattern) {
  const auto i = static_cast<size_t>(pattern);
  return i < kPatternNames.size() ? kPatternNames[i] : std::string_view("invalid");
}

std::optional<SurfacePattern> SurfacePatternFromName(std::string_view name) {
  for (size_t i = 0; i < kPatternNames.size(); ++i)
    if (kPatternNames[i] == name) return static_cast<SurfacePattern>(i);
  return std::nullopt;
}

}  // namespace vellura
