#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as null once the
// target is destroyed (at once, not at the end of the frame); `->` and `*` on a
// null handle throw NullReferenceError, which the engine turns into one log line.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Error.h"
#include "engine/core/Handles.h"

namespace vellura {

class Component;
class GameObject;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts implicitly, as a pointer would
  Ref(T* target) {        // NOLINT: so does a live target
    if (target != nullptr) {
      table_ = target->handleTable();
      id_ = target->id();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: derived to base

  T* get() const {
    if (table_ == nullptr) return nullptr;
    void* p = table_->Get(id_);
    if (p == nullptr) return nullptr;
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
      return static_cast<T*>(p);
    } else {
      return static_cast<T*>(static_cast<Component*>(p));
    }
  }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  ObjectId id() const { return id_; }

 private:
  T& Deref() const {
    T* p = get();
    if (p == nullptr) throw NullReferenceError(std::string("null reference (") + DemangledName(typeid(T)) + ")");
    return *p;
  }

  HandleTable* table_ = nullptr;
  ObjectId id_;
};

}  // namespace vellura
