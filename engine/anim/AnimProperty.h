#pragma once
// The object properties an animation track can drive.
#include <optional>
#include <string_view>

namespace vellura {

enum class AnimProperty {
  kPosition,  // local position, [x, y, z]
  kRotation,  // local rotation as Euler angles in degrees, [x, y, z]
  kScale,     // local scale, [x, y, z]
  kActive,    // the object's own active flag, true / false (steps, never blends)
  kAlpha,     // colour alpha of the object's first AlphaTarget component, a number
};

// Scene names: "position", "rotation", "scale", "active", "alpha".
std::string_view AnimPropertyName(AnimProperty property);
std::optional<AnimProperty> ParseAnimProperty(std::string_view name);

}  // namespace vellura
