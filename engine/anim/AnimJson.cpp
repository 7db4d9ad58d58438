/*
 * Checks the shape and type of JSON values before converting them, and reports a mismatch through
 * ThrowFieldError at the caller's current location. The codecs call CheckKeys first, which also
 * rules out anything but an object, so a later failure in Required means that the key really is
 * absent.
 */
#include "engine/anim/AnimJson.h"

#include <algorithm>

namespace vellura::anim_json {

void CheckKeys(const Json& j, const ReadContext& ctx, std::initializer_list<std::string_view> known) {
  if (!j.is_object()) ThrowFieldError(ctx, "expected an object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(known.begin(), known.end(), it.key()) == known.end())
      ThrowFieldError(ctx, "unknown key '" + it.key() + "'");
}

const Json& Required(const Json& j, const ReadContext& ctx, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) ThrowFieldError(ctx, std::string("missing '") + key + "'");
  return *it;
}

double ReadSeconds(const Json& j, const ReadContext& ctx) {
  if (!j.is_number()) ThrowFieldError(ctx, "expected a time in seconds");
  const double seconds = j.get<double>();
  // Zero passes, since keys and events may lie at the very start.
  if (seconds < 0.0) ThrowFieldError(ctx, "a time may not be negative");
  return seconds;
}

std::string ReadString(const Json& j, const ReadContext& ctx) {
  if (!j.is_string()) ThrowFieldError(ctx, "expected a string");
  return j.get<std::string>();
}

}  // namespace vellura::anim_json
