#pragma once
// The colliders of one world: trigger contacts after every fixed step, and
// raycasts at any time.
//
// Contacts. After each fixed step's FixedUpdate the world finds every pair of
// live colliders that overlap (touching counts) and may make a contact (see
// Collider). A pair that did not overlap at the previous pass begins a contact:
// OnTriggerEnter(other) runs once on each component of the first collider's
// object that overrides it, then on the second's. Contacts that begin in one pass
// are delivered in creation order of their colliders (the earlier-made collider
// of each pair, then the other), so every run is the same; a collider counts as
// made when it is first woken (scene file order, then copies as they are made). A pair that stays
// overlapped calls nothing more; once apart, a new overlap begins a new contact.
// A collider disabled, hidden or destroyed ends its contacts at once; one made
// live during a fixed step joins from the next step. A handler that disables or
// destroys a collider stops the deliveries still due to and from it.
//
// Raycasts see every live collider, triggers included, and ignore the layer
// matrix: the caller's mask decides. They see each collider where the last
// contact pass found it (a collider made live since then, where it is now), as
// the contacts do; SyncTransforms() brings every collider up to date at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/WorldService.h"
#include "engine/math/Ray.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PairGrid.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SweepAndPrune.h"

namespace vellura {

class Collider;

class PhysicsWorld final : public WorldService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // The nearest point within `max_distance` of the ray's origin where the ray
  // enters a live collider whose layer is in `layer_mask`; a ray that starts
  // inside a collider does not hit that one. Returns false (and leaves `hit`
  // untouched) when nothing is hit or the ray has no direction.
  bool Raycast(const Ray& ray, float max_distance, uint32_t layer_mask, RaycastHit& hit) const;
  // Reads every collider's place, layer and trigger flag now, for raycasts made
  // before the next step (contacts still begin only at a step).
  void SyncTransforms();

  // The layer matrix. The scene's "layer_collisions" replaces it when the world
  // is made and whenever that setting changes; a malformed setting logs one
  // error line and leaves every layer meeting every other.
  const LayerMatrix& layers() const { return layers_; }
  void SetLayersCollide(int a, int b, bool collide) { layers_.Set(a, b, collide); }

  size_t LiveColliderCount() const { return bodies_.size(); }
  size_t ContactCount() const { return contacts_.size(); }

  void AfterFixedStep() override;

 private:
  friend class Collider;

  struct Delivery {
    Collider* first;
    Collider* second;
    uint32_t first_registration;
    uint32_t second_registration;
  };

  void AssignOrder(Collider& collider);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void ReadLayerSettings();
  void RefreshBodies();
  void IndexBodies();
  void FindOverlaps();
  void CollectDeliveries();
  void Deliver();
  void DeliverTo(const Delivery& d, Collider& receiver, Collider& other);
  bool StillLive(const Collider& c, uint32_t registration) const;

  LayerMatrix layers_;
  nlohmann::json layer_setting_;     // the setting the matrix was last read from
  std::vector<PhysicsBody> bodies_;  // live colliders; a removed one is swapped with the last
  SweepAndPrune sweep_;              // for raycasts
  PairGrid grid_;                    // for contacts
  ContactList contacts_;
  std::vector<Delivery> deliveries_;
  std::vector<uint32_t> unindexed_;  // live bodies outside the broad phase's order
  bool index_valid_ = false;         // false once a removal has moved bodies about
  uint32_t next_order_ = 1;
  size_t pending_ = 0;  // bodies waiting for the next step
  bool delivering_ = false;
};

}  // namespace vellura
