#pragma once
// The contact and raycast workloads (TriggerField, RayFan) in a Bullet collision
// world: a static ground box and `count` box volumes that make no contact
// response, moved by hand each step. A contact begins when a pair that did not
// touch at the last step touches now, as our triggers count them.
//
// Two ways of telling which pairs touch. Manifolds: Bullet's own collision
// algorithms build a contact manifold for every pair its broad phase finds, and
// a pair touches when a point of it lies at distance <= 0 (what a world of
// bodies would do). Overlap only: the dispatcher hands each pair the broad phase
// finds to a box overlap test of ours and builds no manifold, all that triggers
// need: the fairest match for our side.
//
// Bullet's sort-and-sweep broad phase keeps a second tree of every volume for
// raycasts unless told not to, at about half of its cost per step; a scene made
// for contacts alone goes without it, as a trigger world that casts no rays would.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/TriggerField.h"

namespace vellura {

class BulletScene {
 public:
  enum class Broadphase { kDbvt, kSweep };
  enum class Narrowphase { kManifolds, kOverlapOnly };
  enum class Workload { kContacts, kRaycasts };
  static constexpr int kGroundGroup = 1;
  static constexpr int kVolumeGroup = 2;

  BulletScene(int count, Workload workload, Broadphase broadphase, Narrowphase narrowphase = Narrowphase::kManifolds);
  ~BulletScene();

  // Moves every volume one step on.
  void Move();
  // Collision detection for the step, then the pairs whose contact began; each
  // side of a pair of volumes counts it, the ground does not.
  void FindContacts();
  // The nearest hit on the ground group along the k-th ray of the fan.
  bool RaycastGround(int k, btVector3& point);

  int64_t Touches() const { return touches_; }
  size_t InContact() const { return touching_.size(); }

 private:
  // Sends each pair of the broad phase to Overlap and lists the touching ones.
  class OverlapDispatcher : public btCollisionDispatcher {
   public:
    OverlapDispatcher(btCollisionConfiguration* configuration, BulletScene& scene);

   private:
    static void Test(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    BulletScene& scene_;
  };

  btCollisionObject& Add(btCollisionShape& shape, const btTransform& pose, int group, int mask, int flags);
  static btTransform ToBullet(const TriggerPose& pose);
  void CollectTouching();
  void Touch(const btCollisionObject& a, const btCollisionObject& b);

  TriggerField field_;
  btDefaultCollisionConfiguration configuration_;
  OverlapDispatcher overlap_dispatcher_{&configuration_, *this};
  btCollisionDispatcher manifold_dispatcher_{&configuration_};
  btCollisionDispatcher& dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btCollisionWorld> world_;
  btBoxShape ground_shape_;
  btBoxShape volume_shape_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;  // the ground first
  std::vector<uint64_t> touching_, last_touching_;           // sorted pair keys
  int64_t touches_ = 0;
};

}  // namespace vellura
