#pragma once
// Where a Text's lines sit in its rectangle: a corner, an edge middle or the
// centre. Scene files use the names ("MiddleCenter") or the numbers 0..8; the
// order is row by row from the upper left.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace vellura {

enum class TextAlignment : uint8_t {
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

std::string_view TextAlignmentName(TextAlignment alignment);
std::optional<TextAlignment> TextAlignmentFromName(std::string_view name);

template <>
struct FieldCodec<TextAlignment> {
  static void Read(const Json& j, TextAlignment& v, ReadContext& ctx);
  static Json Write(TextAlignment v) { return std::string(TextAlignmentName(v)); }
};

}  // namespace vellura
