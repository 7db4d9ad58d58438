/*
 * Reads, writes and samples animation tracks. Reading turns every kind of value into a Vector3,
 * with flags and numbers in x, so Sample can treat all properties alike except for the stepping
 * flag. Writing uses the property again to turn the vector back into the JSON form that reading
 * accepts. Sample searches by time and therefore depends on the key order that ReadKeys enforces.
 */
#include "engine/anim/AnimTrack.h"

#include <algorithm>

#include "engine/anim/AnimJson.h"

namespace vellura {
namespace {

AnimKey ReadKey(const Json& j, AnimProperty property, ReadContext& ctx) {
  if (!j.is_array() || j.size() != 2) ThrowFieldError(ctx, "expected a key [time, value]");
  AnimKey key;
  key.time = anim_json::ReadSeconds(j[0], ctx);
  const Json& value = j[1];
  switch (property) {
    case AnimProperty::kActive:
      if (!value.is_boolean()) ThrowFieldError(ctx, "an active key's value is true or false");
      key.value.x = value.get<bool>() ? 1.0f : 0.0f;
      break;
    case AnimProperty::kAlpha: key.value.x = ReadFloat(value, ctx); break;
    // Position, rotation and scale all take a full vector.
    default: ReadField(value, key.value, ctx); break;
  }
  return key;
}

Json WriteKeyValue(const AnimKey& key, AnimProperty property) {
  switch (property) {
    // Gives back a JSON boolean, the only form ReadKey accepts for a flag.
    case AnimProperty::kActive: return key.value.x > 0.5f;
    case AnimProperty::kAlpha: return key.value.x;
    default: return WriteField(key.value);
  }
}

std::vector<AnimKey> ReadKeys(const Json& j, AnimProperty property, ReadContext& ctx) {
  if (!j.is_array() || j.empty()) ThrowFieldError(ctx, "expected a list of keys [time, value]");
  std::vector<AnimKey> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    anim_json::At(ctx, "[" + std::to_string(i) + "]", [&] {
      keys.push_back(ReadKey(j[i], property, ctx));
      // Equal times are allowed and make a jump: with two keys at 1.0, Sample blends towards the
      // first until 1.0 and returns the second from there on.
      if (i > 0 && keys[i].time < keys[i - 1].time) ThrowFieldError(ctx, "keys must be in time order");
    });
  }
  return keys;
}

}  // namespace

Vector3 AnimTrack::Sample(double time) const {
  if (keys.empty()) return vec::kZero;
  // The first key later than `time`; the one before it is at or before `time`.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](double t, const AnimKey& k) { return t < k.time; });
  // At this point the time lies before the first key, so there is no earlier key to blend from.
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const AnimKey& a = *(next - 1);
  if (property == AnimProperty::kActive) return a.value;
  // The divisor is above zero even when keys share a time, because next is later than `time` and a
  // is not. Keys at 0.5 and 1.5 sampled at 0.75 give f = 0.25, so values 2 and 6 blend to 3.
  const double f = (time - a.time) / (next->time - a.time);
  return vec::Lerp(a.value, next->value, static_cast<float>(f));
}

void FieldCodec<AnimTrack>::Read(const Json& j, AnimTrack& v, ReadContext& ctx) {
  anim_json::CheckKeys(j, ctx, {"path", "property", "keys"});
  v.path.clear();
  if (j.contains("path")) anim_json::At(ctx, ".path", [&] { v.path = anim_json::ReadString(j["path"], ctx); });
  // The property must be read before the keys, since it decides which value form ReadKey expects.
  anim_json::At(ctx, ".property", [&] {
    const std::string name = anim_json::ReadString(anim_json::Required(j, ctx, "property"), ctx);
    const auto property = ParseAnimProperty(name);
    if (!property) ThrowFieldError(ctx, "unknown property '" + name + "' (position, rotation, scale, active or alpha)");
    v.property = *property;
  });
  const Json& keys = anim_json::Required(j, ctx, "keys");
  anim_json::At(ctx, ".keys", [&] { v.keys = ReadKeys(keys, v.property, ctx); });
}

Json FieldCodec<AnimTrack>::Write(const AnimTrack& v) {
  Json keys = Json::array();
  for (const AnimKey& k : v.keys) keys.push_back(Json::array({k.time, WriteKeyValue(k, v.property)}));
  return {{"path", v.path}, {"property", std::string(AnimPropertyName(v.property))}, {"keys", keys}};
}

}  // namespace vellura
