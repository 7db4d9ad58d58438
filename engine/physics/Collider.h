#pragma once
// Base of the box and sphere colliders: a volume on a scene object, placed by the
// object's transform, on the object's layer. While its component is enabled and
// its object active in the hierarchy it takes part in trigger contacts and
// raycasts (see PhysicsWorld); otherwise in nothing.
//
// A contact begins when two colliders on different objects start to overlap, at
// least one of them is a trigger and the layer matrix lets their layers meet;
// then OnTriggerEnter(other) runs on the components of each collider's object.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"

namespace vellura {

class PhysicsWorld;

class Collider : public Component {
 public:
  ~Collider() override;

  // Centre of the volume in the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // The object's physics layer, 0..31.
  int layer() const;

  // The volume where the object stands now.
  ColliderShape WorldShape() const {
    ColliderShape shape;
    ComputeShape(shape);
    return shape;
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Scene fields shared by every collider: "center_", "isTrigger_".
  template <class T>
  static void DescribeCollider(TypeBuilder<T>& t) {
    t.Field("center_", &Collider::center_).Field("isTrigger_", &Collider::isTrigger_);
  }

  virtual void ComputeShape(ColliderShape& out) const = 0;

  Vector3 center_{0.0f, 0.0f, 0.0f};
  bool isTrigger_ = false;

 private:
  friend class PhysicsWorld;

  static constexpr uint32_t kNoSlot = UINT32_MAX;

  PhysicsWorld* physics_ = nullptr;  // set while registered
  uint32_t slot_ = kNoSlot;          // index among the world's live colliders
  uint32_t order_ = 0;               // creation order in its world (first woken), 0 = not yet
  uint32_t registration_ = 0;        // counts registrations, so a stale contact is recognised
};

}  // namespace vellura
