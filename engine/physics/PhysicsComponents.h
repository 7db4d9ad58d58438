#pragma once
// Makes the physics components known to scene files and AddComponent:
// BoxCollider ("center_", "isTrigger_", "size_") and SphereCollider ("center_",
// "isTrigger_", "radius_"). Safe to call more than once.
namespace vellura {

void RegisterPhysicsComponents();

}  // namespace vellura
