/*
 * Keeps a ground box and the field's volumes as plain collision objects and works out for itself
 * which contacts began. A step is Move(), then FindContacts(): detection yields the touching
 * pairs, either through the overlap dispatcher's callback while it runs or from the manifolds
 * afterwards, and both ways end in Touch(), which stores one key per pair. Comparing the sorted
 * keys with those of the step before gives the new contacts. An object's user index is its place
 * in objects_, with the ground at 0, and the keys, the counting and Move() all rest on that.
 */
#include "bench/peers/BulletScene.h"

#include <algorithm>

#include "bench/RayFan.h"
#include "bench/peers/BoxOverlap.h"

namespace vellura {

namespace {

// The sweep needs fixed world bounds and a limit on its objects. Paths reach at most 6 units past
// the field's edge, well inside the margin, and 16384 leaves room for the 10000 volumes of the
// largest benchmark and the ground.
std::unique_ptr<btBroadphaseInterface> MakeBroadphase(BulletScene::Broadphase kind, BulletScene::Workload workload,
                                                      float half_side) {
  if (kind == BulletScene::Broadphase::kDbvt) return std::make_unique<btDbvtBroadphase>();
  const btVector3 bound(half_side + 20.0f, 50.0f, half_side + 20.0f);
  const bool without_ray_tree = workload == BulletScene::Workload::kContacts;
  return std::make_unique<btAxisSweep3>(-bound, bound, 16384, nullptr, without_ray_tree);
}

}  // namespace

// The scene is still being built when this runs, so its reference is only stored here; it is first
// used when detection calls Test().
BulletScene::OverlapDispatcher::OverlapDispatcher(btCollisionConfiguration* configuration, BulletScene& scene)
    : btCollisionDispatcher(configuration), scene_(scene) {
  setNearCallback(&Test);
}

// Bullet takes a plain function here, hence static; the cast back to OverlapDispatcher holds
// because only that class installs it. The shape casts hold as long as Add() is given nothing but
// boxes.
void BulletScene::OverlapDispatcher::Test(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                          const btDispatcherInfo& /*info*/) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!dispatcher.needsCollision(a, b)) return;
  const auto& box_a = static_cast<const btBoxShape&>(*a->getCollisionShape());
  const auto& box_b = static_cast<const btBoxShape&>(*b->getCollisionShape());
  if (BoxOverlap::Test(a->getWorldTransform(), box_a.getHalfExtentsWithMargin(), b->getWorldTransform(),
                       box_b.getHalfExtentsWithMargin()))
    static_cast<OverlapDispatcher&>(dispatcher).scene_.Touch(*a, *b);
}

BulletScene::BulletScene(int count, Workload workload, Broadphase broadphase, Narrowphase narrowphase)
    : field_{count},
      dispatcher_(narrowphase == Narrowphase::kOverlapOnly ? static_cast<btCollisionDispatcher&>(overlap_dispatcher_)
                                                           : manifold_dispatcher_),
      broadphase_(MakeBroadphase(broadphase, workload, field_.GroundHalfSide())),
      world_(std::make_unique<btCollisionWorld>(&dispatcher_, broadphase_.get(), &configuration_)),
      ground_shape_(btVector3(field_.GroundHalfSide(), TriggerField::kGroundHalfHeight, field_.GroundHalfSide())),
      volume_shape_(btVector3(TriggerField::kHalfExtent, TriggerField::kHalfExtent, TriggerField::kHalfExtent)) {
  // The ground must go in first, to get index 0.
  Add(ground_shape_,
      btTransform(btQuaternion::getIdentity(),
                  btVector3(0.0f, TriggerField::kGroundTop - TriggerField::kGroundHalfHeight, 0.0f)),
      kGroundGroup, kVolumeGroup, btCollisionObject::CF_STATIC_OBJECT);
  // Each volume enters the world where it starts: entered all at one place, every
  // pair would overlap once, and a large field would take minutes to set up.
  for (int i = 0; i < count; ++i)
    Add(volume_shape_, ToBullet(field_.Pose(i)), kVolumeGroup, kGroundGroup | kVolumeGroup,
        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Fills last_touching_ with the pairs that touch at the start, so they do not count as begun in
  // the first step.
  FindContacts();
  touches_ = 0;
}

// objects_ is destroyed before world_, whose own destructor still visits the objects it holds, so
// they are taken out first.
BulletScene::~BulletScene() {
  for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

btCollisionObject& BulletScene::Add(btCollisionShape& shape, const btTransform& pose, int group, int mask, int flags) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(&shape);
  object->setWorldTransform(pose);
  object->setCollisionFlags(object->getCollisionFlags() | flags);
  // Taken before the push, so it equals the object's coming place in objects_.
  object->setUserIndex(static_cast<int>(objects_.size()));
  world_->addCollisionObject(object.get(), group, mask);
  objects_.push_back(std::move(object));
  return *objects_.back();
}

btTransform BulletScene::ToBullet(const TriggerPose& p) {
  return btTransform(btQuaternion(0.0f, p.turn_y, 0.0f, p.turn_w), btVector3(p.x, p.y, p.z));
}

void BulletScene::Move() {
  // Starts past the ground: object i follows path i - 1.
  for (size_t i = 1; i < objects_.size(); ++i)
    objects_[i]->setWorldTransform(ToBullet(field_.Advance(static_cast<int>(i - 1))));
}

void BulletScene::FindContacts() {
  // Must come before detection, during which the overlap dispatcher already adds pairs.
  touching_.clear();
  world_->performDiscreteCollisionDetection();  // the overlap dispatcher lists the touching pairs
  // Adds nothing in overlap mode, where no manifolds are made.
  CollectTouching();
  // Both this step's search and the next one's need the keys in order, since this list becomes
  // last_touching_.
  std::sort(touching_.begin(), touching_.end());
  // Pairs touching now that were not at the last step began a contact.
  for (uint64_t key : touching_) {
    if (std::binary_search(last_touching_.begin(), last_touching_.end(), key)) continue;
    // Ground and volume 7 have the key 7, whose upper half is 0, and add 1; volumes 3 and 7 have 3
    // in the upper half and add 2.
    touches_ += (key >> 32) == 0 ? 1 : 2;  // index 0 is the ground
  }
  std::swap(touching_, last_touching_);
}

// A manifold may exist with no points, or with points still a little apart, so only a point at
// distance zero or less makes the pair touch.
void BulletScene::CollectTouching() {
  const int manifolds = dispatcher_.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
    bool touching = false;
    for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
      touching = manifold->getContactPoint(c).getDistance() <= 0.0f;
    if (touching) Touch(*manifold->getBody0(), *manifold->getBody1());
  }
}

// The smaller index goes in the upper half, so (7, 3) and (3, 7) give the same key whichever order
// Bullet reports.
void BulletScene::Touch(const btCollisionObject& a, const btCollisionObject& b) {
  const uint64_t i = static_cast<uint64_t>(a.getUserIndex());
  const uint64_t j = static_cast<uint64_t>(b.getUserIndex());
  touching_.push_back(std::min(i, j) << 32 | std::max(i, j));
}

bool BulletScene::RaycastGround(int k, btVector3& point) {
  const FanRay f = RayFan::At(k);
  const btVector3 from(f.origin[0], f.origin[1], f.origin[2]);
  const btVector3 to = from + btVector3(f.direction[0], f.direction[1], f.direction[2]) * RayFan::kMaxDistance;
  btCollisionWorld::ClosestRayResultCallback hit(from, to);
  // Bullet checks the filter both ways, and the ground's mask admits only the volume group. The
  // default ray group would be turned away by it; all bits set passes.
  hit.m_collisionFilterGroup = -1;
  hit.m_collisionFilterMask = kGroundGroup;
  world_->rayTest(from, to, hit);
  // Means something only when the result is true.
  point = hit.m_hitPointWorld;
  return hit.hasHit();
}

}  // namespace vellura
