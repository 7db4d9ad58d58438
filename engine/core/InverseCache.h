#pragma once
// The inverse world matrix of the last transform that a point was placed under
// in world space. A stroke places thousands of points under one line, and each
// placement would otherwise rebuild and invert the matrices up the whole chain.
// The world forgets it whenever that matrix may have changed: a transform with
// children (or the cached one) changes, an object changes parent, objects are freed.
#include <glm/mat4x4.hpp>

namespace vellura {

class Transform;

class InverseCache {
 public:
  const glm::mat4& InverseOf(const Transform& transform);
  bool Holds(const Transform& transform) const { return of_ == &transform; }
  void Forget() { of_ = nullptr; }

 private:
  const Transform* of_ = nullptr;
  glm::mat4 inverse_{1.0f};
};

}  // namespace vellura
