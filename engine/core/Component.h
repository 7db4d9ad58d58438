#pragma once
// Base of every behaviour placed on a scene object. The engine calls only the
// handlers a component type overrides, and only while the component is enabled
// and its object active in the hierarchy (see World for the frame order).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/BlockPool.h"
#include "engine/core/Handles.h"
#include "engine/core/Ref.h"

namespace vellura {

class Collider;
class ComponentType;
class GameObject;
class Log;
class Transform;
class World;

// A routine that has begun runs all its steps; these ids let its owner stop one
// that is still waiting.
using RoutineId = uint64_t;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;
  // From the block pool: a line point's components are made by the thousand.
  static void* operator new(size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* block, size_t size) noexcept { BlockPool::Free(block, size); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  Log& log() const;
  const ComponentType& type() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  Ref<T> GetComponent() const;

  // Waits `seconds` of game time, then runs `body` in one go. Hiding or
  // destroying this component's object ends the routine if it is still waiting.
  RoutineId StartRoutine(double seconds, std::function<void()> body);
  // Runs `step` now and then once per frame until it returns true.
  RoutineId StartRoutine(std::function<bool()> step);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Made as its object's is (HandleMaking); null once destroyed.
  ObjectId id() const;
  HandleTable* handleTable() const;
  bool destroyed() const { return destroyed_; }
  std::string DebugName() const;  // "Path/To/Object (TypeName)"

 private:
  friend class World;
  friend class GameObject;

  void ReleaseId();

  GameObject* owner_ = nullptr;
  uint32_t activation_ = 0;  // counts OnEnable calls; stale handler-list entries differ
  uint16_t type_ = 0;        // ComponentType::index; 0 until attached
  // One byte for all: a derived component's small fields fill the rest of the word.
  bool enabled_ : 1 = true;
  bool awoken_ : 1 = false;
  bool started_ : 1 = false;
  bool live_ : 1 = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ : 1 = false;
  mutable bool has_id_ : 1 = false;  // the world's handle table holds one for it
};

}  // namespace vellura
