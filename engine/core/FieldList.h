#pragma once
// The one declaration of a type's scene fields: name and member. It serves
// loading (strict: an unknown key is an error), copying with reference
// remapping, and state dumps.
//
// Copying is the hot use: a stroke copies a line point thousands of times. The
// plain fields (bit-copyable, nothing to remap) are copied as byte runs, the
// neighbouring ones merged, so a copy makes no call per field; only fields that
// remap references or own memory go through their codec.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace vellura {

template <class Owner>
class FieldList {
 public:
  // Members of a base class may be declared too (a base's Describe is a template).
  template <class V, class C>
  FieldList& Field(const char* name, V C::*member) {
    static_assert(std::is_base_of_v<C, Owner>);
    const auto m = static_cast<V Owner::*>(member);
    fields_.push_back(std::make_shared<FieldOf<V>>(name, m));
    if constexpr (kPlain<V>) {
      AddPlainRun(OffsetOf(m), sizeof(V));
    } else {
      copied_one_by_one_.push_back(fields_.back().get());
    }
    return *this;
  }

  bool Has(std::string_view name) const {
    for (const auto& f : fields_)
      if (name == f->name) return true;
    return false;
  }

  // Reads the keys of `j` that name fields; `skip` keys belong to the caller.
  void ReadObject(const Json& j, Owner& owner, ReadContext& ctx,
                  std::initializer_list<std::string_view> skip = {}) const {
    if (!j.is_object()) ThrowFieldError(ctx, "expected an object");
    const std::string where = ctx.where;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
      const FieldBase* f = Lookup(it.key());
      ctx.where = where + "." + it.key();
      if (f == nullptr) ThrowFieldError(ctx, "unknown field");
      f->Read(it.value(), owner, ctx);
    }
    ctx.where = where;
  }
  Json WriteObject(const Owner& owner) const {
    Json out = Json::object();
    for (const auto& f : fields_) out[f->name] = f->Write(owner);
    return out;
  }
  void CopyAll(const Owner& src, Owner& dst, const CopyContext& ctx) const {
    const auto* from = reinterpret_cast<const std::byte*>(&src);
    auto* to = reinterpret_cast<std::byte*>(&dst);
    for (const ByteRun& r : plain_runs_) std::memcpy(to + r.offset, from + r.offset, r.size);
    for (const FieldBase* f : copied_one_by_one_) f->Copy(src, dst, ctx);
  }

 private:
  struct FieldBase {
    explicit FieldBase(const char* n) : name(n) {}
    virtual ~FieldBase() = default;
    virtual void Read(const Json& j, Owner& o, ReadContext& ctx) const = 0;
    virtual Json Write(const Owner& o) const = 0;
    virtual void Copy(const Owner& src, Owner& dst, const CopyContext& ctx) const = 0;
    const char* name;
  };
  template <class V>
  struct FieldOf final : FieldBase {
    FieldOf(const char* n, V Owner::*m) : FieldBase(n), member(m) {}
    void Read(const Json& j, Owner& o, ReadContext& ctx) const override { ReadField(j, o.*member, ctx); }
    Json Write(const Owner& o) const override { return WriteField(o.*member); }
    void Copy(const Owner& src, Owner& dst, const CopyContext& ctx) const override {
      CopyField(src.*member, dst.*member, ctx);
    }
    V Owner::*member;
  };

  const FieldBase* Lookup(std::string_view name) const {
    for (const auto& f : fields_)
      if (name == f->name) return f.get();
    return nullptr;
  }

  // Copied as its bytes: what assigning it does, since it is trivially copyable.
  template <class V>
  static constexpr bool kPlain = std::is_trivially_copyable_v<V> && !requires(const V& s, V& d, const CopyContext& c) {
    FieldCodec<V>::Copy(s, d, c);
  };

  struct ByteRun {
    size_t offset;
    size_t size;
  };

  // A data member pointer holds the member's offset in its class on every
  // compiler this game is built with (GCC, Clang and Emscripten share the Itanium
  // C++ ABI); FieldListTest checks it against members where they lie.
  template <class V>
  static size_t OffsetOf(V Owner::*member) {
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);  // the browser build's library has no std::bit_cast
    return static_cast<size_t>(offset);
  }

  // Keeps the runs in order and disjoint, joining those that touch or overlap.
  void AddPlainRun(size_t offset, size_t size) {
    size_t begin = offset;
    size_t end = offset + size;
    std::vector<ByteRun> kept;
    for (const ByteRun& r : plain_runs_) {
      if (r.offset + r.size < begin || end < r.offset) {
        kept.push_back(r);
      } else {
        begin = std::min(begin, r.offset);
        end = std::max(end, r.offset + r.size);
      }
    }
    kept.push_back({begin, end - begin});
    std::sort(kept.begin(), kept.end(), [](const ByteRun& a, const ByteRun& b) { return a.offset < b.offset; });
    plain_runs_ = std::move(kept);
  }

  std::vector<std::shared_ptr<const FieldBase>> fields_;
  std::vector<ByteRun> plain_runs_;
  std::vector<const FieldBase*> copied_one_by_one_;
};

}  // namespace vellura
