/*
 * Converts primitive types to names and back through one table indexed by the enum's value, so the
 * names must stay in the enum's order. An out-of-range type reads "invalid", which is not itself a
 * name that converts back.
 */
#include "engine/render/PrimitiveType.h"

#include <array>

namespace vellura {

namespace {

constexpr std::array<std::string_view, kPrimitiveTypeCount> kPrimitiveNames = {
    "none", "box", "sphere", "cylinder", "capsule", "plane", "quad", "cone", "dot", "ring", "triangle", "crown"};

}  // namespace

std::string_view PrimitiveTypeName(PrimitiveType type) {
  const auto i = static_cast<size_t>(type);
  return i < kPrimitiveNames.size() ? kPrimitiveNames[i] : std::string_view("invalid");
}

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kPrimitiveNames.size(); ++i)
    if (kPrimitiveNames[i] == name) return static_cast<PrimitiveType>(i);
  return std::nullopt;
}

}  // namespace vellura
