#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace vellura {

Collider::~Collider() {
  // A world being torn down frees its objects without disabling them first.
  if (physics_ != nullptr) physics_->Remove(*this);
}

int Collider::layer() const { return gameObject().layer(); }

void Collider::Awake() { world().Get<PhysicsWorld>().AssignOrder(*this); }

void Collider::OnEnable() { world().Get<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (physics_ != nullptr) physics_->Remove(*this);
}

}  // namespace vellura
