/*
 * ReadField, WriteField and CopyField pick a FieldCodec from the field's static type at compile
 * time, and the list codec calls them again for its elements, so nested values are handled
 * recursively. Reading passes one ReadContext down: its `where` text places a value in error
 * messages, and references are handed to its Defer instead of being resolved on the spot. Copying
 * passes a CopyContext, whose Map leads from an original object or component to its copy.
 */
#pragma once
// How each kind of scene field is read from JSON, written to a state dump and
// copied with reference remapping. Every field type used in a component's
// declaration needs a codec here (or is a record with its own Describe).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vellura {

using Json = nlohmann::json;

// Declared only: the record codec's member functions need the full definition once they are
// instantiated.
template <class Owner>
class FieldList;

// Left undefined, so a field type without a codec fails to compile. The second parameter is there
// for the enable_if specialisations below.
template <class V, class = void>
struct FieldCodec;

// The noreturn mark lets ReadInteger end in a call to this without a return value.
[[noreturn]] void ThrowFieldError(const ReadContext& ctx, const std::string& problem);
float ReadFloat(const Json& j, const ReadContext& ctx);
Json WritePath(const GameObject* target);

// An integer that fits V; anything else is an error, never a silent wrap.
template <class V>
V ReadInteger(const Json& j, const ReadContext& ctx) {
  // Unsigned must be tested first, because is_number_integer is also true for unsigned values.
  // Here 300 read into a uint8_t is above 255, so it falls through to the range error at the end.
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<V>::max())) return static_cast<V>(u);
  } else if (j.is_number_integer()) {
    const auto i = j.get<int64_t>();
    // The signed case compares as int64_t. The unsigned case rejects negatives before the cast,
    // which would otherwise turn -1 into a huge positive number.
    if (std::is_signed_v<V> ? (i >= static_cast<int64_t>(std::numeric_limits<V>::min()) &&
                               i <= static_cast<int64_t>(std::numeric_limits<V>::max()))
                            : (i >= 0 && static_cast<uint64_t>(i) <= std::numeric_limits<V>::max()))
      return static_cast<V>(i);
  } else {
    ThrowFieldError(ctx, "expected an integer");
  }
  ThrowFieldError(ctx, "integer out of range");
}

template <class V>
void ReadField(const Json& j, V& value, ReadContext& ctx) {
  FieldCodec<V>::Read(j, value, ctx);
}
template <class V>
Json WriteField(const V& value) {
  return FieldCodec<V>::Write(value);
}
template <class V>
void CopyField(const V& src, V& dst, const CopyContext& ctx) {
  // A codec offers Copy only if its values can hold references to remap; for the others plain
  // assignment is enough.
  if constexpr (requires { FieldCodec<V>::Copy(src, dst, ctx); }) {
    FieldCodec<V>::Copy(src, dst, ctx);
  } else {
    dst = src;
  }
}

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx) {
    if (!j.is_boolean()) ThrowFieldError(ctx, "expected true or false");
    v = j.get<bool>();
  }
  static Json Write(bool v) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static void Read(const Json& j, V& v, ReadContext& ctx) { v = ReadInteger<V>(j, ctx); }
  static Json Write(V v) { return v; }
};

// Enums are stored as their underlying number, so renumbering the enumerators changes what
// existing scene files mean. The range check is that of the underlying type.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static void Read(const Json& j, V& v, ReadContext& ctx) {
    v = static_cast<V>(ReadInteger<std::underlying_type_t<V>>(j, ctx));
  }
  static Json Write(V v) { return static_cast<std::underlying_type_t<V>>(v); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static void Read(const Json& j, V& v, ReadContext& ctx) { v = static_cast<V>(ReadFloat(j, ctx)); }
  static Json Write(V v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx) {
    if (!j.is_string()) ThrowFieldError(ctx, "expected a string");
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const Json& j, Vector2& v, ReadContext& ctx);
  static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(const Json& j, Vector3& v, ReadContext& ctx);
  static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
};
// Quaternions are written as Euler angles in degrees, as authors think of them.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const Json& j, Quaternion& v, ReadContext& ctx);
  static Json Write(const Quaternion& v);
};
// Colours: [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, ReadContext& ctx);
  static Json Write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// A reference is a path from the scene root, or null.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) ThrowFieldError(ctx, "expected a path or null");
    // The callback keeps v by reference, so the field must stay at the same address until it has
    // run. A path given for a component reference names the object; the component is then looked
    // up on it by type.
    ctx.Defer(j.get<std::string>(), [&v](GameObject* target) {
      if constexpr (std::is_same_v<T, GameObject>) {
        v = target;
      } else {
        v = target->GetComponent<T>();
        if (!v) throw EngineError("'" + target->Path() + "' has no " + DemangledName(typeid(T)));
      }
    });
  }
  static Json Write(const Ref<T>& v) {
    T* p = v.get();
    if (p == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return WritePath(p);
    } else {
      // Only the object's path is written, since T already tells Read which component to look for.
      return WritePath(&p->gameObject());
    }
  }
  static void Copy(const Ref<T>& src, Ref<T>& dst, const CopyContext& ctx) {
    T* p = src.get();
    if (p == nullptr) {
      dst = nullptr;
      return;
    }
    // Copies are keyed by their GameObject* or Component* base pointer.
    if constexpr (std::is_same_v<T, GameObject>) {
      // A target that was copied too is replaced by its copy; one outside the copied set has no
      // mapping, and dst then refers to the original.
      void* mapped = ctx.Map(p);
      dst = mapped != nullptr ? static_cast<GameObject*>(mapped) : p;
    } else {
      void* mapped = ctx.Map(static_cast<const Component*>(p));
      // The void* goes back through Component*, the type it was stored as, before the cast to T*:
      // with several base classes the two addresses can differ.
      dst = mapped != nullptr ? static_cast<T*>(static_cast<Component*>(mapped)) : p;
    }
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(const Json& j, std::vector<V>& v, ReadContext& ctx) {
    if (!j.is_array()) ThrowFieldError(ctx, "expected a list");
    // Sized first: deferred references bind to the elements' addresses.
    v.clear();
    v.resize(j.size());
    // Kept so that each index is added to the list's own location: under "points" the third
    // element reports "points[2]", and a nested list adds a further index. It is put back
    // afterwards for the fields that follow.
    const std::string where = ctx.where;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.where = where + "[" + std::to_string(i) + "]";
      ReadField(j[i], v[i], ctx);
    }
    ctx.where = where;
  }
  static Json Write(const std::vector<V>& v) {
    Json out = Json::array();
    for (const V& e : v) out.push_back(WriteField(e));
    return out;
  }
  static void Copy(const std::vector<V>& src, std::vector<V>& dst, const CopyContext& ctx) {
    // src and dst must be different lists, as this would empty the source too. Clearing first
    // means each element is copied into a fresh default value.
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) CopyField(src[i], dst[i], ctx);
  }
};

// A record: a plain struct that lists its fields in `static void Describe(FieldList<R>&)`.
template <class R>
concept SceneRecord = requires(FieldList<R>& f) {
  R::Describe(f);
};

template <SceneRecord R>
struct FieldCodec<R> {
  // Describe runs once per record type, on first use; later reads, writes and copies share that
  // list.
  static const FieldList<R>& Fields() {
    static const FieldList<R> fields = [] {
      FieldList<R> f;
      R::Describe(f);
      return f;
    }();
    return fields;
  }
  static void Read(const Json& j, R& v, ReadContext& ctx) { Fields().ReadObject(j, v, ctx); }
  static Json Write(const R& v) { return Fields().WriteObject(v); }
  static void Copy(const R& src, R& dst, const CopyContext& ctx) { Fields().CopyAll(src, dst, ctx); }
};

}  // namespace vellura
