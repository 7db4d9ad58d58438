/*
 * Reads, checks, writes, copies and runs one listener, which names a component type and an
 * operation on a target object. Reading checks both names at once, so a wrong one fails on load
 * and not at the first click. Call looks the type and the component up afresh each time, because
 * the target's components may have changed since.
 */
#include "engine/ui/ButtonListener.h"

#include <algorithm>
#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace vellura {
namespace {

constexpr std::array<std::string_view, 4> kKeys = {"target", "component", "operation", "argument"};

const ComponentType& TypeNamed(const std::string& name) {
  const ComponentType* type = ComponentRegistry::Instance().Find(name);
  if (type == nullptr) throw EngineError("unknown component type '" + name + "'");
  return *type;
}

// Runs `read` with the error location at `where`.`key`.
template <class F>
void AtKey(ReadContext& ctx, const char* key, F&& read) {
  const std::string where = ctx.where;
  ctx.where = where + "." + key;
  read();
  ctx.where = where;
}

const Json& RequiredKey(const Json& j, const ReadContext& ctx, const char* key) {
  if (!j.contains(key)) ThrowFieldError(ctx, std::string("a listener needs \"") + key + "\"");
  return j[key];
}

}  // namespace

void ButtonListener::Check() const {
  const ComponentType& type = TypeNamed(component);
  // Only the names are checked here; whether the target exists and has such a component is left to
  // Call.
  if (type.operations.find(operation) == type.operations.end())
    throw EngineError(component + " has no operation '" + operation + "'");
}

void ButtonListener::Call() const {
  GameObject* object = target.get();
  if (object == nullptr) throw EngineError("the target of " + component + "." + operation + " is gone");
  const ComponentType& type = TypeNamed(component);
  for (const auto& c : object->components()) {
    // Types are compared by identity, so the first live component of exactly this type gets the
    // call and any further ones are passed over.
    if (c->destroyed() || &c->type() != &type) continue;
    type.Call(*c, operation, argument);
    return;
  }
  throw EngineError("'" + object->Path() + "' has no " + component + " for " + operation);
}

void FieldCodec<ButtonListener>::Read(const Json& j, ButtonListener& v, ReadContext& ctx) {
  if (!j.is_object()) ThrowFieldError(ctx, "expected a listener {\"target\", \"component\", \"operation\"}");
  // Unknown keys are rejected before required ones are looked for, so a misspelt "operaton" is
  // reported as itself and not as a missing "operation".
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
      AtKey(ctx, it.key().c_str(), [&] { ThrowFieldError(ctx, "unknown field"); });
  AtKey(ctx, "target", [&] {
    const Json& target = RequiredKey(j, ctx, "target");
    if (!target.is_string()) ThrowFieldError(ctx, "expected a path");
    ReadField(target, v.target, ctx);
  });
  AtKey(ctx, "component", [&] { ReadField(RequiredKey(j, ctx, "component"), v.component, ctx); });
  AtKey(ctx, "operation", [&] { ReadField(RequiredKey(j, ctx, "operation"), v.operation, ctx); });
  // Clears what `v` held before, so a listener without an argument ends up with null.
  v.argument = nullptr;
  if (j.contains("argument")) {
    AtKey(ctx, "argument", [&] {
      const Json& a = j["argument"];
      // An explicit null counts as no argument; 1.5, true, arrays and objects are refused.
      if (!a.is_null() && !a.is_number_integer() && !a.is_string())
        ThrowFieldError(ctx, "a listener's argument is an integer or a string");
      v.argument = a;
    });
  }
  // The location is back at the listener itself here, so an unknown component or operation is
  // reported there and not under a single key.
  try {
    v.Check();
  } catch (const EngineError& e) {
    ThrowFieldError(ctx, e.what());
  }
}

Json FieldCodec<ButtonListener>::Write(const ButtonListener& v) {
  Json out = {{"target", WriteField(v.target)}, {"component", v.component}, {"operation", v.operation}};
  // Leaving null out loses nothing, since Read gives null for a missing argument.
  if (!v.argument.is_null()) out["argument"] = v.argument;
  return out;
}

void FieldCodec<ButtonListener>::Copy(const ButtonListener& src, ButtonListener& dst, const CopyContext& ctx) {
  CopyField(src.target, dst.target, ctx);
  dst.component = src.component;
  dst.operation = src.operation;
  dst.argument = src.argument;
}

}  // namespace vellura
