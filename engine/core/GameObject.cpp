/*
 * Implements a scene node's identity, lookup by path, re-parenting and the attaching of
 * components. A node holds its own flags, parent pointer and child list, while the name table, the
 * handle table, the roots and the work of activation belong to the World, so most changes here end
 * in a call to it. Lookup runs from Child through Find and FindChild to FindNamed, one path
 * segment at a time. Moving a node takes it out of one list and attaches it to another, and only
 * then refreshes it, because its active state depends on the new ancestors.
 */
#include "engine/core/GameObject.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace vellura {
GameObject::GameObject(World& world, NameId name) : world_(world), name_(name) {}

GameObject::~GameObject() {
  // Children go first, then components; handles are already released by Destroy,
  // and a world being torn down releases those that were made here.
  children_.reset();
  // The component list is a member, so it still exists here; members are destroyed only after this
  // body ends.
  for (Component* c : components_) c->ReleaseId();
  ReleaseId();
}

const GameObject::ChildList GameObject::kNoChildren;

// For writers only: readers go through children(), which gives every childless object the same
// shared empty list.
GameObject::ChildList& GameObject::OwnChildren() {
  if (children_ == nullptr) children_ = std::make_unique<Children>();
  return children_->list;
}

HandleTable* GameObject::handleTable() const { return &world_.handles(); }

ObjectId GameObject::id() const {
  if (destroyed_) return {};
  // Lets ReleaseId skip the table lookup for objects that never got a handle.
  has_id_ = true;
  return world_.handles().IdOf(const_cast<GameObject*>(this));
}

void GameObject::ReleaseId() {
  if (!has_id_) return;
  world_.handles().Release(this);
  has_id_ = false;
}

const std::string& GameObject::name() const { return world_.names_.Text(name_); }

void GameObject::SetName(std::string_view name) { name_ = world_.names_.Intern(name); }

void GameObject::SetActive(bool active) {
  // Setting the same value again must not trigger a refresh, and a destroyed object keeps its last
  // flag.
  if (active_self_ == active || destroyed_) return;
  active_self_ = active;
  world_.Refresh(*this);
}

void GameObject::SetLayer(int layer) {
  // Checked before the narrowing cast, which would otherwise turn 256 into layer 0.
  if (layer < 0 || layer > 31) throw EngineError("layer " + std::to_string(layer) + " is outside 0..31");
  layer_ = static_cast<uint8_t>(layer);
}

GameObject& GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw EngineError("child index " + std::to_string(index) + " out of range below '" + Path() + "'");
  return *children()[static_cast<size_t>(index)];
}

// Counts destroyed siblings that are still listed, so the result fits GetChild's indexing; -1
// means the object is in neither its parent's list nor the roots.
int GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ != nullptr ? parent_->children() : world_.roots();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

// Names are compared by their number, and the child list is read directly: a
// line's container is searched behind thousands of points.
GameObject* GameObject::FindNamed(const std::vector<std::unique_ptr<GameObject>>& list, NameId name, int nth) {
  if (name == NameTable::kUnknown) return nullptr;
  // The decrement comes last in the condition, so only live objects of that name use up nth. With
  // nth = 1 and three matches, the first of them destroyed, the second lowers nth to 0 and the
  // third is returned. A negative nth finds nothing.
  for (const auto& o : list)
    if (o->name_ == name && !o->destroyed_ && nth-- == 0) return o.get();
  return nullptr;
}

// One segment of a path: "name" or "name#i" (the i-th child of that name).
GameObject* GameObject::FindChild(std::string_view segment) const {
  int nth = 0;
  if (size_t hash = segment.rfind('#'); hash != std::string_view::npos) {
    const std::string_view digits = segment.substr(hash + 1);
    int i = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    // The suffix counts as an index only if all of it is a number: "dot#2" means the third live
    // "dot", while "dot#2x" and "dot#" are looked up as whole names.
    if (err == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
      nth = i;
      segment = segment.substr(0, hash);
    }
  }
  return FindNamed(children(), world_.names_.Lookup(segment), nth);
}

// An empty path gives this object itself, and a trailing slash changes nothing: "a/" leaves an
// empty rest after "a", which ends the loop.
Ref<GameObject> GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node != nullptr) {
    const size_t slash = path.find('/');
    node = node->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

GameObject& GameObject::Child(std::string_view path) const {
  Ref<GameObject> found = Find(path);
  if (!found) throw EngineError("no object '" + std::string(path) + "' below '" + Path() + "'");
  return *found;
}

void GameObject::SetParent(GameObject* parent, bool world_position_stays) {
  // Walks up from the new parent before anything is changed, so a refused move leaves the tree as
  // it was. It also catches an object being made its own parent.
  for (GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) throw EngineError("'" + Path() + "' cannot become a child of its own subtree");
  // Read before the detach, since the world pose is worked out through the old parent.
  const Vector3 position = transform().position();
  const Quaternion rotation = transform().rotation();
  world_.Attach(world_.Detach(*this), parent);
  if (world_position_stays) transform().SetPositionAndRotation(position, rotation);
  world_.Refresh(*this);
}

void GameObject::DetachChildren() {
  if (children_ == nullptr) return;
  // The list is moved out first, so attaching the children elsewhere never alters the list being
  // walked.
  ChildList detached = std::move(children_->list);
  children_->list.clear();
  if (!detached.empty()) ++world_.reparents_;
  for (auto& child : detached) {
    GameObject& c = *child;
    if (c.destroyed_) {
      // Freed at the end of the frame: where it stands no longer matters, and a
      // container is often emptied of thousands of points at once.
      world_.Attach(std::move(child), nullptr);
      continue;
    }
    // The child's parent pointer still leads here although the list has been emptied, so these
    // still give the old world values. A root has nothing above it, so the world scale can be set
    // as its local scale.
    const Vector3 position = c.transform().position();
    const Quaternion rotation = c.transform().rotation();
    const Vector3 scale = c.transform().lossyScale();
    world_.Attach(std::move(child), nullptr);
    c.transform().SetPositionAndRotation(position, rotation);
    c.transform().SetLocalScale(scale);
    world_.Refresh(c);
  }
}

std::string GameObject::Path() const { return parent_ != nullptr ? parent_->Path() + "/" + name() : name(); }

Component& GameObject::AddComponentOfType(std::type_index type) {
  const ComponentType& t = ComponentRegistry::Instance().TypeOf(type);
  return AttachComponent(t.create(), t);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component, const ComponentType& type,
                                       HandleMaking making) {
  // Taken before the move below empties the pointer; the component itself stays at the same
  // address.
  Component& c = *component;
  c.owner_ = this;
  c.type_ = type.index;
  if (making == HandleMaking::kAtOnce) c.id();
  components_.push_back(std::move(component));
  // While the world is suspended, or the object is inactive, the component is only attached and
  // not activated here.
  if (activeInHierarchy() && world_.suspended_ == 0) world_.ActivateComponents(*this);
  return c;
}

}  // namespace vellura
