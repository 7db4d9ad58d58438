#pragma once
// A world holding the contact workload of TriggerField: a solid ground box on the
// ground layer and `count` trigger boxes, each with a component that counts the
// contacts it is told of (as a helicopter's trigger reports its touches).
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/TriggerField.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace vellura {

class PhysicsWorld;

class TriggerScene {
 public:
  static constexpr int kGroundLayer = 8;
  static constexpr int kVolumeLayer = 9;

  class Counter : public Component {
   public:
    void OnTriggerEnter(Collider& /*other*/) override { ++touches_; }
    int64_t touches_ = 0;
  };

  explicit TriggerScene(int count);

  // Moves every volume one step on.
  void Move();
  // One fixed step's contact pass.
  void FindContacts();
  PhysicsWorld& physics() { return *physics_; }
  World& world() { return *world_; }
  // Contacts told so far, each counted by both of its sides' counters (the
  // ground has none).
  int64_t Touches() const;

 private:
  static void Place(GameObject& volume, const TriggerPose& pose);

  TriggerField field_;
  std::unique_ptr<World> world_;
  PhysicsWorld* physics_ = nullptr;
  std::vector<GameObject*> volumes_;
  std::vector<Counter*> counters_;
};

}  // namespace vellura
