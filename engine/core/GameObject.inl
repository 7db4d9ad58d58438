#pragma once
// Template members of GameObject and Component.
#include <typeindex>

namespace vellura {

template <class T>
Ref<T> GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyed())
      if (T* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_)
    if (Ref<T> r = o->GetComponent<T>()) return r;
  return nullptr;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<Ref<T>> out;
  if (destroyed_ || (!include_inactive && !activeInHierarchy())) return out;
  for (const auto& c : components_)
    if (!c->destroyed())
      if (T* t = dynamic_cast<T*>(c)) out.emplace_back(t);
  for (const auto& child : children()) {
    auto more = child->GetComponentsInChildren<T>(include_inactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T& GameObject::Require() const {
  Ref<T> r = GetComponent<T>();
  if (!r) throw EngineError("'" + Path() + "' has no " + DemangledName(typeid(T)));
  return *r;
}

template <class T>
T& GameObject::AddComponent() {
  return static_cast<T&>(AddComponentOfType(typeid(T)));
}

template <class T>
Ref<T> Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace vellura
