#pragma once
// Reading helpers shared by the animation records' scene codecs.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace vellura::anim_json {

// `j` must be an object whose keys are all in `known`.
void CheckKeys(const Json& j, const ReadContext& ctx, std::initializer_list<std::string_view> known);
// The value under `key`; throws naming the key when it is missing.
const Json& Required(const Json& j, const ReadContext& ctx, const char* key);
// A time or length in seconds: a number, not negative.
double ReadSeconds(const Json& j, const ReadContext& ctx);
std::string ReadString(const Json& j, const ReadContext& ctx);

// Runs `read` with the error location moved to `where` + `suffix`.
template <class F>
void At(ReadContext& ctx, const std::string& suffix, F&& read) {
  const std::string where = ctx.where;
  ctx.where = where + suffix;
  read();
  ctx.where = where;
}

}  // namespace vellura::anim_json
