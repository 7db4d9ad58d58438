#pragma once
// Which point of a block of text sits at the text's position: for a label in
// the world the point it hangs from, for text in a rectangle the corner, edge
// middle or centre its lines are aligned to. Scene files use the names
// ("MiddleCenter") or the numbers 0..8, row by row from the upper left.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace vellura {

enum class TextAnchor : uint8_t {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
float TextAnchorX(TextAnchor anchor);
// 0 for lower, 0.5 for middle, 1 for upper.
float TextAnchorY(TextAnchor anchor);
std::string_view TextAnchorName(TextAnchor anchor);
std::optional<TextAnchor> TextAnchorFromName(std::string_view name);

template <>
struct FieldCodec<TextAnchor> {
  static void Read(const Json& j, TextAnchor& v, ReadContext& ctx);
  static Json Write(TextAnchor v) { return std::string(TextAnchorName(v)); }
};

}  // namespace vellura
