#pragma once
// Every component type the scene files may name. Types are code, not game state,
// so one registry serves every world of the process.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ComponentType.h"

namespace vellura {

template <class T>
constexpr uint32_t OverriddenHandlers() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) mask |= kHandlerStart;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHandlerUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kHandlerFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kHandlerLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>) mask |= kHandlerTrigger;
  return mask;
}

class ComponentRegistry {
 public:
  // Inline: a component reaches its type through it on every activation and copy.
  static ComponentRegistry& Instance() {
    static ComponentRegistry registry;
    return registry;
  }

  // Registers T under `name`; registering the same type again returns the first entry.
  template <class T>
  const ComponentType& Add(std::string name);
  const ComponentType* Find(std::string_view name) const;
  // Throws if T was never registered.
  const ComponentType& TypeOf(std::type_index type) const;
  template <class T>
  const ComponentType& TypeOf() const {
    return TypeOf(std::type_index(typeid(T)));
  }
  // By ComponentType::index; null for 0 and for numbers not given out.
  static const ComponentType* TypeAt(uint16_t index) { return index < kMostTypes ? by_index_[index] : nullptr; }

  static constexpr size_t kMostTypes = 1024;

 private:
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> by_name_;
  std::unordered_map<std::type_index, const ComponentType*> by_type_;
  // A component keeps its type's number, two bytes, rather than a pointer. The
  // table is a plain array, set up before any code runs: a component reads its
  // type on every activation and copy, and this way passes no guard of a
  // function-local static to do so.
  static inline const ComponentType* by_index_[kMostTypes] = {};
  uint16_t next_index_ = 1;
};

template <class T>
const ComponentType& ComponentRegistry::Add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  if (auto it = by_type_.find(typeid(T)); it != by_type_.end()) return *it->second;
  auto type = std::make_unique<ComponentType>();
  type->name = name;
  type->cpp_type = typeid(T);
  type->handlers = OverriddenHandlers<T>();
  if (next_index_ >= kMostTypes) throw EngineError("too many component types");
  type->index = next_index_++;
  static_assert(alignof(T) <= BlockPool::kAlignment, "the block pool aligns components to 8 bytes");
  type->create = [] { return std::make_unique<T>(); };
  auto fields = std::make_shared<TypeBuilder<T>>(*type);
  // clang-format 14 reads the `&` of a requires parameter as a binary operator.
  // clang-format off
  if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(*fields);
  // clang-format on
  type->read_fields = [fields](const Json& j, Component& c, ReadContext& ctx) {
    fields->ReadObject(j, static_cast<T&>(c), ctx, {"type", "enabled"});
  };
  type->write_fields = [fields](const Component& c) { return fields->WriteObject(static_cast<const T&>(c)); };
  type->copy_fields = [fields](const Component& src, Component& dst, const CopyContext& ctx) {
    fields->CopyAll(static_cast<const T&>(src), static_cast<T&>(dst), ctx);
  };
  type->has_field = [fields](std::string_view n) { return fields->Has(n); };
  const ComponentType* raw = type.get();
  by_name_[name] = std::move(type);
  by_type_[typeid(T)] = raw;
  by_index_[raw->index] = raw;
  return *raw;
}

}  // namespace vellura
