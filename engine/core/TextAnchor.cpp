/*
 * Converts an anchor to a position within its text block and to or from its form in scene files,
 * all by one numbering, row * 3 + column, so kNames must keep the enum's order.
 */
#include "engine/core/TextAnchor.h"

#include <array>
#include <string>

namespace vellura {

namespace {

constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};

int Index(TextAnchor anchor) { return static_cast<int>(anchor); }

}  // namespace

float TextAnchorX(TextAnchor anchor) { return static_cast<float>(Index(anchor) % 3) * 0.5f; }

// Rows count downwards while y grows upwards, hence the subtraction: MiddleLeft is 3, row 1, and
// gives 0.5; LowerRight is 8, row 2, and gives 0.
float TextAnchorY(TextAnchor anchor) { return 1.0f - static_cast<float>(Index(anchor) / 3) * 0.5f; }

std::string_view TextAnchorName(TextAnchor anchor) {
  const auto i = static_cast<size_t>(anchor);
  return i < kNames.size() ? kNames[i] : std::string_view("invalid");
}

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<TextAnchor>(i);
  return std::nullopt;
}

// `v` is assigned only after the checks, so a refused value leaves it as it was.
void FieldCodec<TextAnchor>::Read(const Json& j, TextAnchor& v, ReadContext& ctx) {
  if (j.is_number_integer()) {
    // A number too big for int is an error, not a wrapped anchor.
    const auto i = ReadInteger<int>(j, ctx);
    if (i < 0 || i >= static_cast<int>(kNames.size())) ThrowFieldError(ctx, "text anchor out of range 0..8");
    v = static_cast<TextAnchor>(i);
    return;
  }
  // A number written as 4.0 ends here too, since nlohmann does not count it as an integer.
  if (!j.is_string()) ThrowFieldError(ctx, "expected a text anchor such as \"MiddleCenter\"");
  const auto anchor = TextAnchorFromName(j.get<std::string>());
  if (!anchor) ThrowFieldError(ctx, "unknown text anchor '" + j.get<std::string>() + "'");
  v = *anchor;
}

}  // namespace vellura
