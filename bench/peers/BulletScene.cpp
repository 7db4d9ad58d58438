#include "bench/peers/BulletScene.h"

#include <algorithm>

#include "bench/RayFan.h"

namespace vellura {

namespace {

std::unique_ptr<btBroadphaseInterface> MakeBroadphase(BulletScene::Broadphase kind, float half_side) {
  if (kind == BulletScene::Broadphase::kDbvt) return std::make_unique<btDbvtBroadphase>();
  const btVector3 bound(half_side + 20.0f, 50.0f, half_side + 20.0f);
  return std::make_unique<btAxisSweep3>(-bound, bound, 16384);
}

}  // namespace

BulletScene::BulletScene(int count, Broadphase broadphase)
    : field_{count},
      broadphase_(MakeBroadphase(broadphase, field_.GroundHalfSide())),
      world_(std::make_unique<btCollisionWorld>(&dispatcher_, broadphase_.get(), &configuration_)),
      ground_shape_(btVector3(field_.GroundHalfSide(), TriggerField::kGroundHalfHeight, field_.GroundHalfSide())),
      volume_shape_(btVector3(TriggerField::kHalfExtent, TriggerField::kHalfExtent, TriggerField::kHalfExtent)) {
  btCollisionObject& ground = Add(ground_shape_, kGroundGroup, kVolumeGroup, btCollisionObject::CF_STATIC_OBJECT);
  ground.setWorldTransform(btTransform(
      btQuaternion::getIdentity(), btVector3(0.0f, TriggerField::kGroundTop - TriggerField::kGroundHalfHeight, 0.0f)));
  world_->updateSingleAabb(&ground);
  for (int i = 0; i < count; ++i)
    Add(volume_shape_, kVolumeGroup, kGroundGroup | kVolumeGroup, btCollisionObject::CF_NO_CONTACT_RESPONSE);
  MoveTo(0);
  FindContacts();
  touches_ = 0;
}

BulletScene::~BulletScene() {
  for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

btCollisionObject& BulletScene::Add(btCollisionShape& shape, int group, int mask, int flags) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(&shape);
  object->setCollisionFlags(object->getCollisionFlags() | flags);
  object->setUserIndex(static_cast<int>(objects_.size()));
  world_->addCollisionObject(object.get(), group, mask);
  objects_.push_back(std::move(object));
  return *objects_.back();
}

void BulletScene::MoveTo(int step) {
  for (size_t i = 1; i < objects_.size(); ++i) {
    const TriggerPose p = field_.At(static_cast<int>(i - 1), step);
    objects_[i]->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), p.yaw), btVector3(p.x, p.y, p.z)));
  }
}

void BulletScene::FindContacts() {
  world_->performDiscreteCollisionDetection();
  CollectTouching();
  // Pairs touching now that were not at the last step began a contact.
  for (uint64_t key : touching_) {
    if (std::binary_search(last_touching_.begin(), last_touching_.end(), key)) continue;
    touches_ += (key >> 32) == 0 ? 1 : 2;  // index 0 is the ground
  }
  std::swap(touching_, last_touching_);
}

void BulletScene::CollectTouching() {
  touching_.clear();
  const int manifolds = dispatcher_.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
    bool touching = false;
    for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
      touching = manifold->getContactPoint(c).getDistance() <= 0.0f;
    if (!touching) continue;
    const uint64_t a = static_cast<uint64_t>(manifold->getBody0()->getUserIndex());
    const uint64_t b = static_cast<uint64_t>(manifold->getBody1()->getUserIndex());
    touching_.push_back(std::min(a, b) << 32 | std::max(a, b));
  }
  std::sort(touching_.begin(), touching_.end());
}

bool BulletScene::RaycastGround(int k, btVector3& point) {
  const FanRay f = RayFan::At(k);
  const btVector3 from(f.origin[0], f.origin[1], f.origin[2]);
  const btVector3 to = from + btVector3(f.direction[0], f.direction[1], f.direction[2]) * RayFan::kMaxDistance;
  btCollisionWorld::ClosestRayResultCallback hit(from, to);
  hit.m_collisionFilterGroup = -1;
  hit.m_collisionFilterMask = kGroundGroup;
  world_->rayTest(from, to, hit);
  point = hit.m_hitPointWorld;
  return hit.hasHit();
}

}  // namespace vellura
