#pragma once
// The contact and raycast workloads (TriggerField, RayFan) in a Bullet collision
// world: a static ground box and `count` box volumes that make no contact
// response, moved by hand each step. A contact begins when a pair that had no
// touching point at the last step has one now, as our triggers count them.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/TriggerField.h"

namespace vellura {

class BulletScene {
 public:
  enum class Broadphase { kDbvt, kSweep };
  static constexpr int kGroundGroup = 1;
  static constexpr int kVolumeGroup = 2;

  BulletScene(int count, Broadphase broadphase);
  ~BulletScene();

  void MoveTo(int step);
  // Collision detection for the step, then the pairs whose contact began; each
  // side of a pair of volumes counts it, the ground does not.
  void FindContacts();
  // The nearest hit on the ground group along the k-th ray of the fan.
  bool RaycastGround(int k, btVector3& point);

  int64_t Touches() const { return touches_; }
  size_t InContact() const { return touching_.size(); }

 private:
  btCollisionObject& Add(btCollisionShape& shape, int group, int mask, int flags);
  void CollectTouching();

  TriggerField field_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btCollisionWorld> world_;
  btBoxShape ground_shape_;
  btBoxShape volume_shape_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;  // the ground first
  std::vector<uint64_t> touching_, last_touching_;           // sorted pair keys
  int64_t touches_ = 0;
};

}  // namespace vellura
