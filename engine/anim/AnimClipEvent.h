#pragma once
// A call that a clip makes at a set time: a named operation of a component on
// the animator's own object ("EndAnim", "CloseSelf", ...).
#include <string>

#include "engine/core/FieldCodec.h"

namespace vellura {

struct AnimClipEvent {
  double time = 0.0;      // seconds from the start of the clip
  std::string operation;  // the operation name the component type registered
  std::string component;  // a component type name; empty: the first component that has the operation
  Json argument;          // null, an integer or a string, handed to the operation
};

// Scene form: {"time": 1.5, "operation": "EndAnim"} with optional "component"
// (type name) and "argument" (integer or string).
template <>
struct FieldCodec<AnimClipEvent> {
  static void Read(const Json& j, AnimClipEvent& v, ReadContext& ctx);
  static Json Write(const AnimClipEvent& v);
};

}  // namespace vellura
