#pragma once
// An RGBA colour with components in [0, 1].
namespace vellura {

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
};

}  // namespace vellura
