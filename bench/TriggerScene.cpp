/*
 * Builds a physics world from the field's starting poses and steps it by hand. Move() turns each
 * path on and writes the new pose to its volume's transform; FindContacts() then runs the physics
 * world's pass over those transforms, which tells the counters of new contacts. A volume's index
 * is also its path's index in the field, so volumes_ must keep the order of creation.
 */
#include "bench/TriggerScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"

namespace vellura {

namespace {

BoxCollider& AddBox(GameObject& object, const Vector3& size, bool trigger) {
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

}  // namespace

TriggerScene::TriggerScene(int count) : field_{count} {
  RegisterPhysicsComponents();
  ComponentRegistry::Instance().Add<Counter>("TriggerScene.Counter");
  WorldOptions options;
  options.echo_log = false;
  world_ = std::make_unique<World>(options);
  physics_ = &world_->Get<PhysicsWorld>();

  GameObject& ground = world_->CreateObject("Ground");
  ground.SetLayer(kGroundLayer);
  // Half the height below the top: the centre at y = -0.5 puts the upper face at 0.
  ground.transform().SetLocalPosition({0.0f, TriggerField::kGroundTop - TriggerField::kGroundHalfHeight, 0.0f});
  const float side = 2.0f * field_.GroundHalfSide();
  AddBox(ground, {side, 2.0f * TriggerField::kGroundHalfHeight, side}, false);

  // The field gives half extents and the collider is set by whole edges, so 1 becomes 2.
  const float edge = 2.0f * TriggerField::kHalfExtent;
  for (int i = 0; i < count; ++i) {
    GameObject& volume = world_->CreateObject("Volume");
    volume.SetLayer(kVolumeLayer);
    AddBox(volume, {edge, edge, edge}, true);
    counters_.push_back(&volume.AddComponent<Counter>());
    volumes_.push_back(&volume);
    Place(volume, field_.Pose(i));
  }
  FindContacts();  // the contacts already there at the start are not this workload's
}

void TriggerScene::Place(GameObject& volume, const TriggerPose& p) {
  volume.transform().SetPositionAndRotation({p.x, p.y, p.z}, Quaternion(0.0f, p.turn_y, 0.0f, p.turn_w));
}

void TriggerScene::Move() {
  for (int i = 0; i < static_cast<int>(volumes_.size()); ++i) Place(*volumes_[i], field_.Advance(i));
}

void TriggerScene::FindContacts() { physics_->AfterFixedStep(); }

int64_t TriggerScene::Touches() const {
  int64_t sum = 0;
  for (const Counter* c : counters_) sum += c->touches_;
  return sum;
}

}  // namespace vellura
