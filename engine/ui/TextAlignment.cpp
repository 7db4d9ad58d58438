/*
 * Converts text alignments to and from their scene form. Reading accepts a name or a number while
 * writing gives the name, so an authored 4 is saved as "MiddleCenter".
 */
#include "engine/ui/TextAlignment.h"

#include <array>
#include <string>

namespace vellura {
namespace {

// The index is the enum value, so this order must match TextAlignment; both conversions and the
// range check rely on it.
constexpr std::array<std::string_view, 9> kAlignmentNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                             "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

std::string_view TextAlignmentName(TextAlignment alignment) {
  const auto i = static_cast<size_t>(alignment);
  // A value cast from outside the enum's range gets a placeholder that Read would reject.
  return i < kAlignmentNames.size() ? kAlignmentNames[i] : std::string_view("invalid");
}

std::optional<TextAlignment> TextAlignmentFromName(std::string_view name) {
  // The match is exact, including case.
  for (size_t i = 0; i < kAlignmentNames.size(); ++i)
    if (kAlignmentNames[i] == name) return static_cast<TextAlignment>(i);
  return std::nullopt;
}

void FieldCodec<TextAlignment>::Read(const Json& j, TextAlignment& v, ReadContext& ctx) {
  if (j.is_number_integer()) {
    const auto i = ReadInteger<int>(j, ctx);
    if (i < 0 || i >= static_cast<int>(kAlignmentNames.size()))
      ThrowFieldError(ctx, "text alignment out of range 0..8");
    v = static_cast<TextAlignment>(i);
    return;
  }
  // Fractional numbers land here too, as only integers took the branch above.
  if (!j.is_string()) ThrowFieldError(ctx, "expected a text alignment such as \"MiddleCenter\"");
  const auto alignment = TextAlignmentFromName(j.get<std::string>());
  if (!alignment) ThrowFieldError(ctx, "unknown text alignment '" + j.get<std::string>() + "'");
  v = *alignment;
}

}  // namespace vellura
