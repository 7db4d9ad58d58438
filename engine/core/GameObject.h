#pragma once
// A node of the scene: a name, an active flag, a layer, a transform, an ordered
// list of children and an ordered list of components. The scene owns every
// object; code keeps other objects through Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Error.h"
#include "engine/core/Handles.h"
#include "engine/core/NameTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vellura {

class ComponentType;
class World;

class GameObject : private Transform {
 public:
  GameObject(World& world, NameId name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();
  // From the block pool: a line is thousands of points.
  static void* operator new(size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* block, size_t size) noexcept { BlockPool::Free(block, size); }

  const std::string& name() const;
  void SetName(std::string_view name);
  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return in_hierarchy_ && !destroyed_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform& transform() { return *this; }
  const Transform& transform() const { return *this; }
  GameObject* parent() const { return parent_; }
  // Children in order, including destroyed ones until the end of the frame.
  int childCount() const { return static_cast<int>(children().size()); }
  GameObject& GetChild(int index) const;
  int GetSiblingIndex() const;

  // Walks direct children by exact name ("a/b/c"); `name#i` picks the i-th child of
  // that name. Inactive objects are found too. Null when nothing matches.
  Ref<GameObject> Find(std::string_view path) const;
  // As Find, but a missing object throws an error that names the path.
  GameObject& Child(std::string_view path) const;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool include_inactive = false) const;
  // Throws if the object has no such component.
  template <class T>
  T& Require() const;
  template <class T>
  T& AddComponent();
  const ComponentList& components() const { return components_; }

  // Re-parents this object; with `world_position_stays` the world transform is kept.
  void SetParent(GameObject* parent, bool world_position_stays = true);
  // Empties the child list at once; the children become root objects and keep
  // their world transform.
  void DetachChildren();
  // Marks the object as living for the whole run (the scene never unloads here,
  // so this is only recorded).
  void MarkPersistent() { persistent_ = true; }
  bool persistent() const { return persistent_; }

  std::string Path() const;  // "Root/Child/Grandchild"
  World& world() const { return world_; }
  // Its handle (a copy's is made when the first Ref to it is; HandleMaking). Null
  // once destroyed.
  ObjectId id() const;
  HandleTable* handleTable() const;
  bool destroyed() const { return destroyed_; }

  // The draw list keeps what it gathered of a still subtree from frame to frame
  // while the subtree's root keeps its childRevision: the renderers of a line's
  // points and of the points' own children (their outlines) are kept under the
  // line. A kept object counts up the revision of every kept level above it, up
  // to and including the first object that is not kept, whenever its drawing may
  // change: its local transform, its components' enabling, its renderer's settings.
  uint32_t childRevision() const { return children_ != nullptr ? children_->revision : 0; }
  void MarkDrawKept() { draw_kept_ = true; }
  bool drawKept() const { return draw_kept_; }
  void NoteDrawnChange() {
    for (GameObject* o = this; o->draw_kept_ && o->parent_ != nullptr; o = o->parent_)
      ++o->parent_->children_->revision;
  }

 private:
  friend class World;
  friend class SceneBuilder;
  friend class Transform;  // finds its object

  using ChildList = std::vector<std::unique_ptr<GameObject>>;
  // Most objects have no children (a line's points): their list, and the count
  // the draw list reads, are made with the first.
  struct Children {
    ChildList list;
    uint32_t revision = 0;  // childRevision
  };
  const ChildList& children() const { return children_ != nullptr ? children_->list : kNoChildren; }
  ChildList& OwnChildren();
  static const ChildList kNoChildren;

  // The `nth` live object named `name` in `list` (kUnknown matches nothing).
  static GameObject* FindNamed(const std::vector<std::unique_ptr<GameObject>>& list, NameId name, int nth);
  GameObject* FindChild(std::string_view segment) const;
  Component& AttachComponent(std::unique_ptr<Component> component, const ComponentType& type,
                             HandleMaking making = HandleMaking::kAtOnce);
  Component& AddComponentOfType(std::type_index type);
  void ReleaseId();

  World& world_;
  NameId name_;  // in the world's name table
  // Beside the name, in the word the name leaves half empty.
  uint8_t layer_ = 0;
  bool active_self_ : 1 = true;
  bool in_hierarchy_ : 1 = false;  // active itself, every ancestor active, and in the scene
  bool destroyed_ : 1 = false;
  bool persistent_ : 1 = false;
  bool draw_kept_ : 1 = false;
  mutable bool has_id_ : 1 = false;  // the world's handle table holds one for it
  GameObject* parent_ = nullptr;
  std::unique_ptr<Children> children_;  // null until the first child
  ComponentList components_;
};

static_assert(alignof(GameObject) <= BlockPool::kAlignment);

}  // namespace vellura

#include "engine/core/GameObject.inl"
