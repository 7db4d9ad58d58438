/*
 * Keeps a tree of objects and turns changes to it into handler calls on their components. Refresh
 * compares an object's stored in_hierarchy_ flag with what it should be and enables or disables
 * components on a difference; enabling adds entries to the per-phase lists that Frame walks.
 * Entries carry an activation number, so they can go stale in the middle of a walk without being
 * erased. Destroying only marks objects, and EndOfFrame cleans the lists and then frees them.
 * Copies are built with handlers held back by suspended_, then woken together.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/ComponentType.h"

namespace vellura {

World::World(WorldOptions options) : options_(std::move(options)) {
  screen_.SetSize(options_.screen_width, options_.screen_height);
  log_.SetEchoToStderr(options_.echo_log);
}

// The counter belongs to the process, so a service type has the same slot in every world.
size_t World::NewServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

World::~World() {
  // Objects go before the services they may have registered with.
  roots_.clear();
  // Cleared before the services go, so TryGet from a service's destructor finds null instead of
  // one already freed.
  services_by_slot_.clear();
  while (!services_.empty()) services_.pop_back();  // last made, first gone
}

// --- scene ----------------------------------------------------------------

GameObject& World::CreateObject(std::string_view name, GameObject* parent) {
  return CreateNamed(names_.Intern(name), parent, HandleMaking::kAtOnce);
}

GameObject& World::CreateNamed(NameId name, GameObject* parent, HandleMaking making) {
  auto object = std::make_unique<GameObject>(*this, name);
  GameObject& ref = *object;
  if (making == HandleMaking::kAtOnce) ref.id();
  ++live_objects_;
  Attach(std::move(object), parent);
  Refresh(ref);
  return ref;
}

void World::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
  object->parent_ = parent;
  (parent != nullptr ? parent->OwnChildren() : roots_).push_back(std::move(object));
}

// Hands ownership to the caller: dropping the result frees the object with its subtree. The parent
// changes here without Transform::Changed, so the cached inverses are forgotten directly.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& siblings = object.parent_ != nullptr ? object.parent_->OwnChildren() : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == siblings.end()) throw EngineError("'" + object.Path() + "' is not in the scene");
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  object.parent_ = nullptr;
  ++reparents_;
  inverses_.Forget();
  return owned;
}

// For "Menu/Panel/Icon", "Menu" is matched among the roots and "Panel/Icon" is left to that root's
// own Find. Without a slash the root itself is the answer.
Ref<GameObject> World::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  GameObject* root = GameObject::FindNamed(roots_, names_.Lookup(path.substr(0, slash)), 0);
  if (root == nullptr || slash == std::string_view::npos) return root;
  return root->Find(path.substr(slash + 1));
}

GameObject& World::Child(std::string_view path) const {
  Ref<GameObject> found = Find(path);
  if (!found) throw EngineError("no object '" + std::string(path) + "' in the scene");
  return *found;
}

// --- activation -----------------------------------------------------------

void World::Refresh(GameObject& o) {
  // The early return below also ends the walk: children depend on their ancestors only through the
  // parent's in_hierarchy_.
  const bool in_scene_active = o.parent_ != nullptr ? o.parent_->in_hierarchy_ : true;
  const bool should = o.active_self_ && !o.destroyed_ && in_scene_active;
  if (should == o.in_hierarchy_) return;
  o.in_hierarchy_ = should;
  if (suspended_ == 0) {
    if (should) {
      ActivateComponents(o);
    } else {
      DeactivateComponents(o);
    }
  }
  // Parent before children; each child is looked at afresh since a handler above
  // may have changed the tree.
  for (size_t i = 0; i < o.children().size(); ++i) Refresh(*o.children()[i]);
}

void World::AwakenSubtree(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  ActivateComponents(root);
  for (size_t i = 0; i < root.children().size(); ++i) AwakenSubtree(*root.children()[i]);
}

// Each component gets Awake and then OnEnable before the next one gets Awake. Awake comes even to
// a disabled component, OnEnable only to an enabled one. The size is read again each round because
// a handler may add components.
void World::ActivateComponents(GameObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (!o.activeInHierarchy()) return;  // a handler hid the object
    Component& c = *o.components_[i];
    if (c.destroyed_) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      Invoke(c, "Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && o.activeInHierarchy()) EnableComponent(c);
  }
}

void World::DeactivateComponents(GameObject& o) {
  routines_.EndAllOn(o);
  for (size_t i = 0; i < o.components_.size(); ++i) DisableComponent(*o.components_[i]);
}

void World::EnableComponent(Component& c) {
  if (c.live_ || c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Invoke(c, "Awake", [&] { c.Awake(); });
    // Awake may have enabled the component already, switched it off or hidden its object; then
    // nothing is left to do.
    if (c.live_ || !c.isActiveAndEnabled()) return;
  }
  c.live_ = true;
  // Makes entries from earlier activations stale. If a component is switched off and on within a
  // frame, its list may hold entries numbered 1 and 2; only 2 matches, so Update runs once.
  ++c.activation_;
  c.owner_->NoteDrawnChange();  // a running FixedUpdate has its object drawn between steps
  Register(c);
  Invoke(c, "OnEnable", [&] { c.OnEnable(); });
}

// The list entries stay, since erasing them during a phase would shift the ones still to be
// visited; RunPhase passes over them by live_. That flag is cleared before OnDisable, so disabling
// again from there does nothing.
void World::DisableComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.owner_->NoteDrawnChange();
  Invoke(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::Register(Component& c) {
  const ComponentType& t = c.type();
  const HandlerEntry entry{&c, c.activation_};
  constexpr uint32_t kFrameHandlers = kHandlerStart | kHandlerUpdate | kHandlerFixedUpdate | kHandlerLateUpdate;
  // A component with only Update still goes through the start list, because RunPhase skips it
  // until RunStartPhase sets started_. One first enabled during Update therefore has its first
  // Update in the next frame.
  if (!c.started_) {
    if ((t.handlers & kFrameHandlers) != 0) {
      start_list_.push_back(entry);
    } else {
      c.started_ = true;  // nothing to wait for
    }
  }
  if (t.Has(kHandlerUpdate)) update_list_.push_back(entry);
  if (t.Has(kHandlerFixedUpdate)) fixed_list_.push_back(entry);
  if (t.Has(kHandlerLateUpdate)) late_list_.push_back(entry);
}

// --- copies and destruction ------------------------------------------------

GameObject& World::CloneTree(const GameObject& original, GameObject* parent, CopyContext& ctx, ComponentPairs& pairs) {
  // A template from another world has its name in that world's table.
  GameObject& copy = &original.world_ == this ? CreateNamed(original.name_, parent, HandleMaking::kOnFirstUse)
                                              : CreateObject(original.name(), parent);
  copy.active_self_ = original.active_self_;
  copy.layer_ = original.layer_;
  copy.transform().CopyLocal(original.transform());
  // Sized once: growing them one at a time costs a point two allocations each.
  if (!original.children().empty()) copy.OwnChildren().reserve(original.children().size());
  copy.components_.reserve(original.components_.size());
  Refresh(copy);
  ctx.Add(&original, &copy);
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    const ComponentType& type = c->type();
    // Fields are not copied yet: a component may refer to an object further down the tree, which
    // is not in ctx until the whole walk is done.
    Component& made = copy.AttachComponent(type.create(), type, HandleMaking::kOnFirstUse);
    made.enabled_ = c->enabled_;
    ctx.Add(static_cast<const Component*>(c), &made);
    pairs.emplace_back(c, &made);
  }
  for (const auto& child : original.children())
    if (!child->destroyed_) CloneTree(*child, &copy, ctx, pairs);
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
  return Copy(original, parent, nullptr);
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               GameObject* parent) {
  const Placement placement{position, rotation};
  return Copy(original, parent, &placement);
}

GameObject& World::Copy(const GameObject& original, GameObject* parent, const Placement* placement) {
  if (original.destroyed_) throw EngineError("cannot copy destroyed '" + original.Path() + "'");
  CopyContext& ctx = copy_map_;
  ComponentPairs& pairs = copy_pairs_;
  ctx.Clear();
  pairs.clear();
  // No handler runs until the copy is complete and placed, so its Awake already
  // sees its own references and where it stands.
  ++suspended_;
  GameObject* copy = nullptr;
  try {
    copy = &CloneTree(original, parent, ctx, pairs);
    for (auto& [from, to] : pairs) from->type().copy_fields(*from, *to, ctx);
    if (placement != nullptr) copy->transform().SetPositionAndRotation(placement->position, placement->rotation);
  } catch (...) {
    --suspended_;
    throw;
  }
  --suspended_;
  AwakenSubtree(*copy);
  return *copy;
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  MarkDestroyed(object);
  destroyed_.push_back(&object);
}

void World::EmptyContainer(GameObject& container) {
  for (const auto& child : container.children()) Destroy(*child);
  container.DetachChildren();
}

// The flag goes up before the handlers, so a Destroy of the same object from OnDisable or
// OnDestroy returns at once. OnDestroy goes only to components whose Awake was called. Children
// already marked are passed over, so live_objects_ drops once for each object.
void World::MarkDestroyed(GameObject& o) {
  o.destroyed_ = true;
  routines_.EndAllOn(o);
  for (Component* c : o.components_) {
    DisableComponent(*c);
    if (c->awoken_) Invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
    c->destroyed_ = true;
    c->ReleaseId();
  }
  o.in_hierarchy_ = false;
  o.ReleaseId();
  --live_objects_;
  for (size_t i = 0; i < o.children().size(); ++i)
    if (!o.children()[i]->destroyed_) MarkDestroyed(*o.children()[i]);
}

// --- the frame --------------------------------------------------------------

template <class F>
void World::ForEachService(F&& call) {
  // Indexed because a hook may make a service through Get, which can reallocate the vector; the
  // new service is still reached in this pass.
  for (size_t i = 0; i < services_.size(); ++i) call(*services_[i]);
}

// Handlers can append to the list being walked. The entry is copied, as a reference could dangle
// when the vector grows, and the fixed count leaves newcomers for the next run of the phase.
template <class F>
void World::RunPhase(std::vector<HandlerEntry>& list, const char* what, F&& call) {
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    const HandlerEntry e = list[i];
    Component& c = *e.component;
    if (!c.live_ || c.activation_ != e.activation || !c.started_) continue;
    Invoke(c, what, [&] { call(c); });
  }
}

void World::RunStartPhase() {
  const size_t count = start_list_.size();
  for (size_t i = 0; i < count; ++i) {
    const HandlerEntry e = start_list_[i];
    Component& c = *e.component;
    if (!c.live_ || c.activation_ != e.activation || c.started_) continue;
    // Set before the call, so a Start that throws is not tried again and the component still gets
    // its updates.
    c.started_ = true;
    if (c.type().Has(kHandlerStart)) Invoke(c, "Start", [&] { c.Start(); });
  }
}

void World::Frame(double dt_seconds, const std::vector<PointerEvent>& events) {
  time_.BeginFrame(SecondsToTicks(dt_seconds));
  log_.SetFrame(time_.FrameCount());
  input_.BeginFrame(events);
  ForEachService([](WorldService& s) { s.OnInput(); });

  RunStartPhase();
  // At 60 frames a second a frame is 12000 ticks and the default step 14400, so at speed 1 six
  // frames share five steps and some frames run none.
  while (time_.BeginFixedStep()) {
    input_.BeginFixedStep();
    RunPhase(fixed_list_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
    ForEachService([](WorldService& s) { s.AfterFixedStep(); });
    // Until this call Now() gives the fixed clock, also to AfterFixedStep; the phases below run on
    // the frame clock.
    time_.EndFixedStep();
  }
  RunPhase(update_list_, "Update", [](Component& c) { c.Update(); });
  routines_.RunDue(time_.FrameClock(),
                   [this](Component& owner, const std::function<void()>& body) { Invoke(owner, "routine", body); });
  ForEachService([](WorldService& s) { s.OnAnimate(); });
  RunPhase(late_list_, "LateUpdate", [](Component& c) { c.LateUpdate(); });
  ForEachService([](WorldService& s) { s.OnRender(); });
  EndOfFrame();
}

void World::EndOfFrame() {
  ForEachService([](WorldService& s) { s.OnEndOfFrame(); });
  // Must come before FreeDestroyed: the stale test reads each entry's component, which could be
  // gone by then.
  CompactHandlerLists();
  FreeDestroyed();
}

void World::CompactHandlerLists() {
  auto stale = [](const HandlerEntry& e) {
    const Component& c = *e.component;
    return !c.live_ || c.activation_ != e.activation;
  };
  std::erase_if(update_list_, stale);
  std::erase_if(fixed_list_, stale);
  std::erase_if(late_list_, stale);
  std::erase_if(start_list_, [&](const HandlerEntry& e) { return stale(e) || e.component->started_; });
}

void World::FreeDestroyed() {
  if (destroyed_.empty()) return;
  inverses_.Forget();  // a new transform may come where a freed one was
  // Only the top of each destroyed subtree is removed from its list; one pass per
  // list keeps emptying a large container linear.
  std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
  bool roots_touched = false;
  for (GameObject* o : destroyed_) {
    if (o->parent_ == nullptr) {
      roots_touched = true;
    } else if (!o->parent_->destroyed_) {
      lists.push_back(&o->parent_->OwnChildren());
    }
  }
  destroyed_.clear();
  // Destroying 100 children of one container collects its list 100 times; sorting brings the equal
  // pointers together so that unique leaves one.
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  auto dead = [](const std::unique_ptr<GameObject>& p) { return p->destroyed_; };
  for (auto* list : lists) std::erase_if(*list, dead);
  if (roots_touched) std::erase_if(roots_, dead);
}

}  // namespace vellura
