#pragma once
// A box: `size_` in the object's local space around `center_`, turned with the
// object's world rotation and stretched by its scale on each axis.
#include "engine/physics/Collider.h"

namespace vellura {

class BoxCollider final : public Collider {
 public:
  // Scene fields: "center_", "isTrigger_", "size_".
  static void Describe(TypeBuilder<BoxCollider>& t);

  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size) { size_ = size; }

  void ComputeShape(ColliderShape& out) const override;

 private:
  // Kept out of line, so the usual case is all the contact pass runs through.
  [[gnu::noinline]] void ComputeShapeUpTheChain(ColliderShape& out) const;

  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace vellura
