#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQuery.h"

namespace vellura {
namespace {

// The nearest entry point offered so far; equal distances go to the earlier-made
// collider, so the answer never depends on the order colliders were enabled in.
struct NearestHit {
  const Ray& ray;
  float max_distance;
  const PhysicsBody* body = nullptr;
  float distance = 0.0f;

  void Offer(const PhysicsBody& b, const ColliderShape& shape) {
    float d = 0.0f;
    if (!ShapeQuery::RayEntry(shape, ray, max_distance, d)) return;
    if (body == nullptr || d < distance || (d == distance && b.order < body->order)) {
      body = &b;
      distance = d;
    }
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : WorldService(world) { ReadLayerSettings(); }

PhysicsWorld::~PhysicsWorld() {
  for (PhysicsBody& b : bodies_) {
    b.collider->physics_ = nullptr;
    b.collider->slot_ = Collider::kNoSlot;
  }
}

// --- live colliders ----------------------------------------------------------

void PhysicsWorld::AssignOrder(Collider& collider) {
  if (collider.order_ == 0) collider.order_ = next_order_++;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.slot_ != Collider::kNoSlot) return;
  AssignOrder(collider);
  collider.physics_ = this;
  collider.slot_ = static_cast<uint32_t>(bodies_.size());
  ++collider.registration_;
  PhysicsBody body;
  body.collider = &collider;
  body.object = &collider.gameObject();
  body.order = collider.order_;
  // Made during a step's FixedUpdate: this step's contacts were settled before it
  // existed. Made by a contact handler: the next step is already the one after.
  body.pending = world().time().InFixedStep() && !delivering_;
  if (body.pending) ++pending_;
  unindexed_.push_back(collider.slot_);
  bodies_.push_back(body);
  sweep_.Invalidate();
}

void PhysicsWorld::Remove(Collider& collider) {
  const uint32_t slot = collider.slot_;
  if (slot == Collider::kNoSlot) return;
  if (bodies_[slot].pending) --pending_;
  bodies_[slot] = bodies_.back();
  bodies_[slot].collider->slot_ = slot;
  bodies_.pop_back();
  sweep_.Invalidate();
  index_valid_ = false;
  collider.slot_ = Collider::kNoSlot;
  collider.physics_ = nullptr;
  contacts_.Forget(collider.order_);
}

bool PhysicsWorld::StillLive(const Collider& c, uint32_t registration) const {
  return c.slot_ != Collider::kNoSlot && c.registration_ == registration;
}

// --- settings -------------------------------------------------------------------

void PhysicsWorld::ReadLayerSettings() {
  static const nlohmann::json kAbsent;
  const nlohmann::json& settings = world().settings();
  const auto it = settings.find("layer_collisions");
  const nlohmann::json& value = it != settings.end() ? *it : kAbsent;
  if (value == layer_setting_) return;
  layer_setting_ = value;
  layers_ = LayerMatrix();
  if (value.is_null()) return;
  try {
    layers_ = LayerMatrix::FromJson(value);
  } catch (const EngineError& e) {
    world().log().Error(std::string("settings.") + e.what() + "; every layer meets every other");
  }
}

// --- contacts ------------------------------------------------------------------

void PhysicsWorld::AfterFixedStep() {
  ReadLayerSettings();
  RefreshBodies();
  IndexBodies();
  FindOverlaps();
  CollectDeliveries();
  if (pending_ > 0) {
    for (PhysicsBody& b : bodies_) b.pending = false;
    pending_ = 0;
  }
  delivering_ = true;
  Deliver();
  delivering_ = false;
}

void PhysicsWorld::SyncTransforms() {
  RefreshBodies();
  IndexBodies();
}

void PhysicsWorld::RefreshBodies() {
  for (PhysicsBody& b : bodies_) {
    const Collider& c = *b.collider;
    c.ComputeShape(b.shape);
    b.trigger = c.isTrigger();
    const int layer = b.object->layer();
    b.layer_bit = 1u << layer;
    b.meets = layers_.Row(layer);
  }
}

void PhysicsWorld::IndexBodies() {
  if (index_valid_ && pending_ == 0) {
    // No body moved about or waits: only those made live since the last pass join.
    for (uint32_t i : unindexed_) bodies_[i].indexed = true;
    unindexed_.clear();
    sweep_.Take(bodies_);
    return;
  }
  // Pending bodies stay out of the order until the next pass; raycasts read them
  // one by one, as they do bodies made live after this.
  unindexed_.clear();
  for (uint32_t i = 0; i < bodies_.size(); ++i) {
    bodies_[i].indexed = !bodies_[i].pending;
    if (bodies_[i].pending) unindexed_.push_back(i);
  }
  // Until a removal moves bodies about (index_valid_), the order reads them as they are now.
  sweep_.Take(bodies_);
  index_valid_ = true;
}

void PhysicsWorld::FindOverlaps() {
  contacts_.BeginPass();
  grid_.Build(bodies_);
  grid_.FindPairs(bodies_, [this](uint32_t i, uint32_t j, bool met) {
    const PhysicsBody& a = bodies_[i];
    const PhysicsBody& b = bodies_[j];
    if (met || ShapeQuery::Overlap(a.shape, b.shape)) contacts_.Add(a.order, i, b.order, j);
  });
}

void PhysicsWorld::CollectDeliveries() {
  deliveries_.clear();
  for (const ContactList::Pair& p : contacts_.EndPass()) {
    Collider* first = bodies_[p.first].collider;
    Collider* second = bodies_[p.second].collider;
    deliveries_.push_back({first, second, first->registration_, second->registration_});
  }
}

void PhysicsWorld::Deliver() {
  // Handlers may make or remove colliders: the list was fixed before the first one
  // ran, and each delivery checks that both colliders are still live.
  for (const Delivery& d : deliveries_) {
    if (!StillLive(*d.first, d.first_registration) || !StillLive(*d.second, d.second_registration)) continue;
    DeliverTo(d, *d.first, *d.second);
    DeliverTo(d, *d.second, *d.first);
  }
}

void PhysicsWorld::DeliverTo(const Delivery& d, Collider& receiver, Collider& other) {
  GameObject& object = receiver.gameObject();
  const size_t count = object.components().size();  // components added by a handler join later
  for (size_t i = 0; i < count; ++i) {
    if (!StillLive(*d.first, d.first_registration) || !StillLive(*d.second, d.second_registration)) return;
    Component& c = *object.components()[i];
    if (!c.type().Has(kHandlerTrigger) || !c.isActiveAndEnabled()) continue;
    world().Invoke(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
  }
}

// --- raycasts ------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Ray& ray, float max_distance, uint32_t layer_mask, RaycastHit& hit) const {
  const float length = vec::Length(ray.direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !(max_distance >= 0.0f)) return false;
  const Ray unit{ray.origin, ray.direction / length};
  NearestHit nearest{unit, max_distance};
  auto as_indexed = [&](const PhysicsBody& b) {
    if ((b.layer_bit & layer_mask) != 0) nearest.Offer(b, b.shape);
  };
  auto as_now = [&](const PhysicsBody& b) {
    if ((layer_mask >> b.collider->layer() & 1u) != 0) nearest.Offer(b, b.collider->WorldShape());
  };
  if (index_valid_) {
    sweep_.ForEachAlong(unit, max_distance, [&](uint32_t i) { as_indexed(bodies_[i]); });
    for (uint32_t i : unindexed_) as_now(bodies_[i]);
  } else {
    // Until the next pass, after a collider left: every body, as it was last seen.
    for (const PhysicsBody& b : bodies_) b.indexed ? as_indexed(b) : as_now(b);
  }
  if (nearest.body == nullptr) return false;
  hit.point = unit.GetPoint(nearest.distance);
  hit.distance = nearest.distance;
  hit.collider = nearest.body->collider;
  return true;
}

}  // namespace vellura
