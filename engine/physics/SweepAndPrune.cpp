#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace vellura {

void SweepAndPrune::ChooseAxis(const std::vector<PhysicsBody>& bodies) {
  // The axis along which the centres vary most keeps the fewest bounds
  // overlapping on it: helicopters spread over the ground, not up into the sky.
  Vector3 sum{0.0f, 0.0f, 0.0f};
  Vector3 sum_sq{0.0f, 0.0f, 0.0f};
  float count = 0.0f;
  for (const PhysicsBody& b : bodies) {
    if (b.pending) continue;
    const Vector3 c = (b.shape.min + b.shape.max) * 0.5f;
    sum += c;
    sum_sq += c * c;
    count += 1.0f;
  }
  if (count < 2.0f) return;
  const Vector3 variance = sum_sq / count - (sum / count) * (sum / count);
  axis_ = variance.x >= variance.y ? (variance.x >= variance.z ? 0 : 2) : (variance.y >= variance.z ? 1 : 2);
}

void SweepAndPrune::Build(const std::vector<PhysicsBody>& bodies) {
  ChooseAxis(bodies);
  const int u = (axis_ + 1) % 3;
  const int v = (axis_ + 2) % 3;
  entries_.clear();
  for (uint32_t i = 0; i < bodies.size(); ++i) {
    const PhysicsBody& b = bodies[i];
    if (b.pending) continue;
    const ColliderShape& s = b.shape;
    // A volume that went NaN (a broken transform) meets nothing, and must not upset the sort.
    if (!(s.min.x <= s.max.x && s.min.y <= s.max.y && s.min.z <= s.max.z)) continue;
    entries_.push_back({s.min[axis_], s.max[axis_], s.min[u], s.max[u], s.min[v], s.max[v], i});
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
}

}  // namespace vellura
