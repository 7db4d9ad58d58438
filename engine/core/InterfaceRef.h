#pragma once
// InterfaceRef<I>: a weak handle to a component through an interface it
// implements, for code that must not know the component's own class (a lower
// layer of the game talking to the layer above it). It keeps the component's
// Ref and the interface pointer taken when it was made: like a Ref it reads as
// null once the component is destroyed, and `->` on null throws
// NullReferenceError, which the engine turns into one log line.
//
// FindInterface<I>(object) is GetComponent for an interface: the first live
// component of `object` that implements I, or null; RequireInterface throws
// where it would give null, naming the object.
#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}  // NOLINT: null converts implicitly, as a pointer would
  template <class C>
  requires std::derived_from<C, Component> && std::derived_from<C, I> InterfaceRef(C* target)
      : target_(target), interface_(target) {}  // NOLINT: as a Ref converts
  template <class C>
  requires std::derived_from<C, Component> && std::derived_from<C, I> InterfaceRef(const Ref<C>& target)
      : InterfaceRef(target.get()) {}  // NOLINT: as a Ref converts

  I* get() const { return target_ ? interface_ : nullptr; }
  I* operator->() const { return &Deref(); }
  I& operator*() const { return Deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // The component behind the interface; null once it is destroyed.
  const Ref<Component>& component() const { return target_; }

 private:
  template <class J>
  friend InterfaceRef<J> FindInterface(const GameObject& object);

  InterfaceRef(Component* target, I* face) : target_(target), interface_(face) {}

  I& Deref() const {
    I* p = get();
    if (p == nullptr) throw NullReferenceError(std::string("null reference (") + DemangledName(typeid(I)) + ")");
    return *p;
  }

  Ref<Component> target_;
  I* interface_ = nullptr;
};

template <class I>
InterfaceRef<I> FindInterface(const GameObject& object) {
  for (const auto& c : object.components())
    if (!c->destroyed())
      if (I* face = dynamic_cast<I*>(c)) return InterfaceRef<I>(c, face);
  return nullptr;
}

template <class I>
InterfaceRef<I> RequireInterface(const GameObject& object) {
  InterfaceRef<I> found = FindInterface<I>(object);
  if (!found) throw EngineError("'" + object.Path() + "' has no " + DemangledName(typeid(I)));
  return found;
}

}  // namespace vellura
