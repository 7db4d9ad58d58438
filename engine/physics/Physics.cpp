/*
 * Hands a raycast to the given world's PhysicsWorld and keeps no state itself.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace vellura {

bool Physics::Raycast(World& world, const Ray& ray, float max_distance, uint32_t layer_mask, RaycastHit& hit) {
  // On a miss `hit` is left unwritten.
  return world.Get<PhysicsWorld>().Raycast(ray, max_distance, layer_mask, hit);
}

}  // namespace vellura
