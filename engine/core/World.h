#pragma once
// The world: the scene tree, the clocks, the pointer, the log, the per-world
// services, and the frame loop that drives them. Desktop, browser and headless
// runs all call Frame() once per rendered frame.
//
// One frame:
//  1. the pointer events of the frame, then the services' OnInput (UI clicks);
//  2. Start for every enabled component that has not started;
//  3. the fixed steps that are due: FixedUpdate on all, then AfterFixedStep
//     (physics contacts);
//  4. Update; 5. waiting routines that are due; 6. animation (OnAnimate);
//  7. LateUpdate; 8. OnRender; 9. objects destroyed this frame are freed.
// Each phase walks its handler list as it was when the phase began, in activation
// order; a component disabled or destroyed meanwhile is skipped.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handles.h"
#include "engine/core/Input.h"
#include "engine/core/InverseCache.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"

namespace vellura {

struct WorldOptions {
  std::string data_dir = "data";
  std::string save_dir;  // where the store and other per-player files live
  int screen_width = 1080;
  int screen_height = 1920;
  bool echo_log = true;
  bool developer_menu = false;  // a developer asked for the developer menu at start
};

class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Scene
  GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
  // Root objects in order, including destroyed ones until the end of the frame.
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // A path from the scene root ("Root/Child"); null when nothing matches.
  Ref<GameObject> Find(std::string_view path) const;
  GameObject& Child(std::string_view path) const;  // throws when missing
  // Deep-copies `original` under `parent` (a root object when null); the copy keeps
  // the original's name, active flag and local transform.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                          GameObject* parent = nullptr);
  // Marks the object and its subtree dead at once; freed at the end of the frame.
  void Destroy(GameObject& object);
  // Destroys every child of `container` and detaches them all, so the container is
  // empty at once although the children are freed at the end of the frame.
  void EmptyContainer(GameObject& container);
  template <class T>
  Ref<T> FindObjectOfType(bool include_inactive = false) const;
  // Calls `visit` on every live object, depth-first in child order.
  template <class F>
  void ForEachObject(F&& visit) const;

  // Frame
  void Frame(double dt_seconds, const std::vector<PointerEvent>& events = {});
  // Awake and OnEnable for every active object below `root` that has not had them
  // (after a scene file is read into the world).
  void AwakenSubtree(GameObject& root);

  // Per-world services, made on first use.
  template <class S>
  S& Get();
  template <class S>
  S* TryGet() const;

  const WorldOptions& options() const { return options_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Log& log() { return log_; }
  HandleTable& handles() { return handles_; }
  RoutineScheduler& routines() { return routines_; }
  InverseCache& inverses() { return inverses_; }
  // Scene-wide settings from the scene file ("settings"); services read their keys.
  nlohmann::json& settings() { return settings_; }
  size_t LiveObjectCount() const { return live_objects_; }
  // Counts objects taken out of a child list (re-parented or detached): what the
  // draw list kept by parent is then gathered afresh.
  uint64_t reparentCount() const { return reparents_; }

  // Runs `call` as `what` of `component`; a throw becomes one error line.
  template <class F>
  void Invoke(Component& component, const char* what, F&& call);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneBuilder;

  struct HandlerEntry {
    Component* component;
    uint32_t activation;
  };

  GameObject& CreateNamed(NameId name, GameObject* parent, HandleMaking making);
  void Attach(std::unique_ptr<GameObject> object, GameObject* parent);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  void Refresh(GameObject& object);
  void ActivateComponents(GameObject& object);
  void DeactivateComponents(GameObject& object);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  void MarkDestroyed(GameObject& object);
  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  GameObject& Copy(const GameObject& original, GameObject* parent, const Placement* placement);
  using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;
  GameObject& CloneTree(const GameObject& original, GameObject* parent, CopyContext& ctx, ComponentPairs& pairs);

  void RunStartPhase();
  template <class F>
  void RunPhase(std::vector<HandlerEntry>& list, const char* what, F&& call);
  template <class F>
  void ForEachService(F&& call);
  void EndOfFrame();
  void CompactHandlerLists();
  void FreeDestroyed();
  // Each kind of service is numbered the first time any world asks for one.
  static size_t NewServiceSlot();
  template <class S>
  static size_t ServiceSlot();

  WorldOptions options_;
  HandleTable handles_;
  NameTable names_;  // before the scene: every object's name is kept here
  Time time_;
  Input input_{time_};
  Screen screen_;
  Log log_;
  RoutineScheduler routines_;
  InverseCache inverses_;
  nlohmann::json settings_ = nlohmann::json::object();

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> destroyed_;
  size_t live_objects_ = 0;
  uint64_t reparents_ = 0;
  int suspended_ = 0;  // while copies are built: no handlers yet
  // What a copy maps, kept from copy to copy so a stroke's points allocate none.
  // A copy runs no handler until they are done with, so no copy nests inside another.
  CopyContext copy_map_;
  ComponentPairs copy_pairs_;

  std::vector<HandlerEntry> start_list_, update_list_, fixed_list_, late_list_;

  std::vector<std::unique_ptr<WorldService>> services_;
  // Indexed by ServiceSlot: a renderer finds the render scene by an index, not by
  // hashing its type's name, each time it is shown.
  std::vector<WorldService*> services_by_slot_;
};

template <class S>
size_t World::ServiceSlot() {
  static const size_t slot = NewServiceSlot();
  return slot;
}

template <class S>
S& World::Get() {
  if (S* known = TryGet<S>()) return *known;
  auto service = std::make_unique<S>(*this);
  S& ref = *service;
  const size_t slot = ServiceSlot<S>();
  if (slot >= services_by_slot_.size()) services_by_slot_.resize(slot + 1, nullptr);
  services_by_slot_[slot] = &ref;
  services_.push_back(std::move(service));
  return ref;
}

template <class S>
S* World::TryGet() const {
  const size_t slot = ServiceSlot<S>();
  return slot < services_by_slot_.size() ? static_cast<S*>(services_by_slot_[slot]) : nullptr;
}

template <class F>
void World::Invoke(Component& component, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    log_.Error(std::string(what) + " of " + component.DebugName() + ": " + e.what());
  }
}

template <class F>
void World::ForEachObject(F&& visit) const {
  std::vector<GameObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed()) continue;
    visit(*o);
    for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(&o->GetChild(i));
  }
}

template <class T>
Ref<T> World::FindObjectOfType(bool include_inactive) const {
  Ref<T> found;
  ForEachObject([&](GameObject& o) {
    if (found || (!include_inactive && !o.activeInHierarchy())) return;
    found = o.GetComponent<T>();
  });
  return found;
}

}  // namespace vellura
