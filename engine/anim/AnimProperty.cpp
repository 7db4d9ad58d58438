/*
 * Translates animation properties to scene names and back through one shared table, so both
 * directions agree. An unknown name gives nullopt, a property without an entry "?".
 */
#include "engine/anim/AnimProperty.h"

#include <array>
#include <utility>

namespace vellura {
namespace {

// A new property needs a row here and a larger array size.
constexpr std::array<std::pair<AnimProperty, std::string_view>, 5> kNames{{
    {AnimProperty::kPosition, "position"},
    {AnimProperty::kRotation, "rotation"},
    {AnimProperty::kScale, "scale"},
    {AnimProperty::kActive, "active"},
    {AnimProperty::kAlpha, "alpha"},
}};

}  // namespace

std::string_view AnimPropertyName(AnimProperty property) {
  for (const auto& [p, name] : kNames)
    if (p == property) return name;
  return "?";
}

std::optional<AnimProperty> ParseAnimProperty(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

}  // namespace vellura
