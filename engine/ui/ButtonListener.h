#pragma once
// A click listener authored with the scene: calls a named operation of a
// component on some object. Unlike listeners added at run time, these survive
// RemoveAllListeners.
//
// Scene form (one entry of a Button's "onClick_" list):
//   {"target": "GameMain",          // path from the scene root (required)
//    "component": "GameMain",       // the component type name (required)
//    "operation": "Restart",        // an operation that type registered (required)
//    "argument": 3}                 // optional: an integer or a string for the operation
// An unknown component type, or an operation the type does not have, is a scene
// error; so is a target path that names nothing. Copies of a button point at the
// copied target when the target lies in the copied subtree.
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace vellura {

class Component;
class GameObject;

struct ButtonListener {
  Ref<GameObject> target;
  std::string component;
  std::string operation;
  Json argument;  // null, an integer or a string

  // Runs the operation on the first component of `component` type on `target`;
  // throws EngineError when the target is gone or lacks that component.
  void Call() const;
  // Checks the type and operation names against the registry; throws EngineError.
  void Check() const;
};

template <>
struct FieldCodec<ButtonListener> {
  static void Read(const Json& j, ButtonListener& v, ReadContext& ctx);
  static Json Write(const ButtonListener& v);
  static void Copy(const ButtonListener& src, ButtonListener& dst, const CopyContext& ctx);
};

}  // namespace vellura
