#include "engine/render/PrimitiveType.h"

#include <array>

namespace vellura {

namespace {

constexpr std::array<std::string_view, kPrimitiveTypeCount> kNames = {
    "none", "box", "sphere", "cylinder", "capsule", "plane", "quad", "cone", "dot", "ring", "triangle", "crown"};

}  // namespace

std::string_view PrimitiveTypeName(PrimitiveType type) {
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view("invalid");
}

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<PrimitiveType>(i);
  return std::nullopt;
}

}  // namespace vellura
