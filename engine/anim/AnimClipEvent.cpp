/*
 * Converts a clip event between scene JSON and its struct. Read refuses unknown keys before it
 * looks at values, and each field is read with the error location moved to its own key.
 */
#include "engine/anim/AnimClipEvent.h"

#include "engine/anim/AnimJson.h"

namespace vellura {

void FieldCodec<AnimClipEvent>::Read(const Json& j, AnimClipEvent& v, ReadContext& ctx) {
  anim_json::CheckKeys(j, ctx, {"time", "operation", "component", "argument"});
  anim_json::At(ctx, ".time", [&] { v.time = anim_json::ReadSeconds(anim_json::Required(j, ctx, "time"), ctx); });
  anim_json::At(ctx, ".operation", [&] {
    v.operation = anim_json::ReadString(anim_json::Required(j, ctx, "operation"), ctx);
    if (v.operation.empty()) ThrowFieldError(ctx, "an event needs an operation name");
  });
  // Optional fields are reset first, so reading into a used event leaves nothing behind.
  v.component.clear();
  if (j.contains("component"))
    anim_json::At(ctx, ".component", [&] { v.component = anim_json::ReadString(j["component"], ctx); });
  v.argument = nullptr;
  if (j.contains("argument")) {
    anim_json::At(ctx, ".argument", [&] {
      const Json& a = j["argument"];
      // An explicit null counts as no argument; 2.5 or true is refused.
      if (!a.is_null() && !a.is_number_integer() && !a.is_string())
        ThrowFieldError(ctx, "an event's argument is an integer or a string");
      v.argument = a;
    });
  }
}

Json FieldCodec<AnimClipEvent>::Write(const AnimClipEvent& v) {
  Json out = {{"time", v.time}, {"operation", v.operation}};
  // Defaults are left out; Read restores them for absent keys.
  if (!v.component.empty()) out["component"] = v.component;
  if (!v.argument.is_null()) out["argument"] = v.argument;
  return out;
}

}  // namespace vellura
