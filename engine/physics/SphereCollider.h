#pragma once
// A sphere of `radius_` around `center_`; the radius grows with the largest of the
// object's scale axes, so a stretched object keeps a sphere that encloses it.
#include "engine/physics/Collider.h"

namespace vellura {

class SphereCollider final : public Collider {
 public:
  // Scene fields: "center_", "isTrigger_", "radius_".
  static void Describe(TypeBuilder<SphereCollider>& t);

  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  void ComputeShape(ColliderShape& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace vellura
