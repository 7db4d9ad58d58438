#pragma once
// What the physics world keeps of one live collider between its queries.
#include <cstdint>

#include "engine/physics/ColliderShape.h"

namespace vellura {

class Collider;
class GameObject;

struct PhysicsBody {
  Collider* collider = nullptr;
  const GameObject* object = nullptr;
  ColliderShape shape;     // as of the last contact pass
  uint32_t order = 0;      // creation order: contacts are delivered by it
  uint32_t layer_bit = 0;  // 1 << the object's layer
  uint32_t meets = 0;      // the layers this one makes contacts with
  bool trigger = false;
  bool pending = false;  // made live during a fixed step: joins from the next one
  bool indexed = false;  // in the broad phase's order, with `shape` as of the last pass

  // Whether the two may make a contact at all, before their volumes are compared.
  static bool MayTouch(const PhysicsBody& a, const PhysicsBody& b) {
    return (a.trigger || b.trigger) && a.object != b.object && (a.meets & b.layer_bit) != 0;
  }
};

}  // namespace vellura
