#pragma once
// The one declaration of a type's scene fields: name and member. It serves
// loading (strict: an unknown key is an error), copying with reference
// remapping, and state dumps.
#include <algorithm>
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
    fields_.push_back(std::make_shared<FieldOf<V>>(name, static_cast<V Owner::*>(member)));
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
    for (const auto& f : fields_) f->Copy(src, dst, ctx);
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

  std::vector<std::shared_ptr<const FieldBase>> fields_;
};

}  // namespace vellura
