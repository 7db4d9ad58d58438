#pragma once
// Physics queries by world, for game code.
#include <cstdint>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace vellura {

class World;

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  // The mask of one layer; the layer number is taken modulo 32.
  static uint32_t LayerMask(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }

  // See PhysicsWorld::Raycast: the nearest hit within `max_distance` on a layer in
  // `layer_mask`; false when nothing is hit.
  static bool Raycast(World& world, const Ray& ray, float max_distance, uint32_t layer_mask, RaycastHit& hit);
};

}  // namespace vellura
