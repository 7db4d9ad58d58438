#pragma once
// What the engine knows of a component type: its scene name, how to make one,
// its declared fields, its named operations (animation events, button listeners)
// and which frame handlers it overrides.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/FieldList.h"

namespace vellura {

enum HandlerBit : uint32_t {
  kHandlerStart = 1u << 0,
  kHandlerUpdate = 1u << 1,
  kHandlerFixedUpdate = 1u << 2,
  kHandlerLateUpdate = 1u << 3,
  kHandlerTrigger = 1u << 4,
};

class ComponentType {
 public:
  using Operation = std::function<void(Component&, const Json& argument)>;

  std::string name;
  std::type_index cpp_type{typeid(void)};
  uint16_t index = 0;  // its number in the registry; 0 is no type
  uint32_t handlers = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::function<void(const Json&, Component&, ReadContext&)> read_fields;
  std::function<Json(const Component&)> write_fields;
  std::function<void(const Component&, Component&, const CopyContext&)> copy_fields;
  std::function<bool(std::string_view)> has_field;
  std::map<std::string, Operation, std::less<>> operations;

  bool Has(HandlerBit bit) const { return (handlers & bit) != 0; }
  // Runs a named operation; throws if the type has none of that name.
  void Call(Component& target, std::string_view operation, const Json& argument = nullptr) const;
};

// Handed to a component's `static void Describe(TypeBuilder<T>&)`.
template <class T>
class TypeBuilder : public FieldList<T> {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class C>
  TypeBuilder& Operation(const char* name, void (C::*op)()) {
    static_assert(std::is_base_of_v<C, T>);
    type_.operations[name] = [op](Component& c, const Json&) { (static_cast<T&>(c).*op)(); };
    return *this;
  }
  template <class C>
  TypeBuilder& Operation(const char* name, void (C::*op)(int)) {
    static_assert(std::is_base_of_v<C, T>);
    type_.operations[name] = [op](Component& c, const Json& arg) {
      (static_cast<T&>(c).*op)(arg.is_number_integer() ? arg.get<int>() : 0);
    };
    return *this;
  }
  template <class C>
  TypeBuilder& Operation(const char* name, void (C::*op)(const std::string&)) {
    static_assert(std::is_base_of_v<C, T>);
    type_.operations[name] = [op](Component& c, const Json& arg) {
      (static_cast<T&>(c).*op)(arg.is_string() ? arg.get<std::string>() : std::string());
    };
    return *this;
  }

 private:
  ComponentType& type_;
};

}  // namespace vellura
