/*
 * Holds the codecs that need more than a line: vectors, rotations and colours, with the shared
 * error helper. Each reads its numbers through ReadFloats, which checks the count first, and a
 * failure leaves as a SceneError that starts with the context's location. The target value is
 * assigned only after the whole input has been read.
 */
#include "engine/core/FieldCodec.h"

#include <cstdlib>

namespace vellura {
namespace {

// Both bounds are inclusive. Callers index up to min_count without a check of their own and test
// the size for what lies beyond.
std::vector<float> ReadFloats(const Json& j, ReadContext& ctx, size_t min_count, size_t max_count) {
  if (!j.is_array() || j.size() < min_count || j.size() > max_count)
    ThrowFieldError(ctx, "expected a list of " + std::to_string(min_count) +
                             (min_count == max_count ? "" : " to " + std::to_string(max_count)) + " numbers");
  std::vector<float> out;
  for (const Json& e : j) out.push_back(ReadFloat(e, ctx));
  return out;
}

}  // namespace

void ThrowFieldError(const ReadContext& ctx, const std::string& problem) {
  throw SceneError(ctx.where + ": " + problem);
}

float ReadFloat(const Json& j, const ReadContext& ctx) {
  if (!j.is_number()) ThrowFieldError(ctx, "expected a number");
  return j.get<float>();
}

Json WritePath(const GameObject* target) { return target->Path(); }

void FieldCodec<Vector2>::Read(const Json& j, Vector2& v, ReadContext& ctx) {
  const auto f = ReadFloats(j, ctx, 2, 2);
  v = {f[0], f[1]};
}

void FieldCodec<Vector3>::Read(const Json& j, Vector3& v, ReadContext& ctx) {
  const auto f = ReadFloats(j, ctx, 3, 3);
  v = {f[0], f[1], f[2]};
}

void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, ReadContext& ctx) {
  const auto f = ReadFloats(j, ctx, 3, 3);
  v = Quaternion::Euler(f[0], f[1], f[2]);
}

Json FieldCodec<Quaternion>::Write(const Quaternion& v) { return FieldCodec<Vector3>::Write(v.EulerAngles()); }

void FieldCodec<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) ThrowFieldError(ctx, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // `at` is the index of a channel's first hex digit, after the '#'. For "#ff8000", channel(1)
    // is 255/255 = 1, channel(3) is 128/255, about 0.502, and channel(5) is 0; with no fourth
    // pair, alpha is 1.
    auto channel = [&](size_t at) {
      return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    v = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return;
  }
  const auto f = ReadFloats(j, ctx, 3, 4);
  v = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

}  // namespace vellura
