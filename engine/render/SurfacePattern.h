#pragma once
// A pattern a renderer paints over its colour, laid in world units on the x-z
// plane so that neighbouring objects line up. Meant for the ground and for flat
// things lying on it:
//   lawn    mown stripes 2 units wide with a faint checker across them
//   paving  square slabs of 1 unit with darker joints
// In scene files a pattern is written by its name ("lawn").
#include <cstdint>
#include <optional>
#include <string_view>

namespace vellura {

enum class SurfacePattern : uint8_t { kNone, kLawn, kPaving };

inline constexpr int kSurfacePatternCount = 3;

std::string_view SurfacePatternName(SurfacePattern pattern);
std::optional<SurfacePattern> SurfacePatternFromName(std::string_view name);

}  // namespace vellura
