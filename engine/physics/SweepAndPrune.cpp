#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace vellura {

bool SweepAndPrune::ByLowEnd(const Entry& a, const Entry& b) { return a.lo < b.lo; }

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
  const int widest = variance.x >= variance.y ? (variance.x >= variance.z ? 0 : 2) : (variance.y >= variance.z ? 1 : 2);
  // Change only for a clear gain: a field as wide as it is deep would otherwise
  // flip axes every few steps and lose the last order each time.
  if (variance[widest] > variance[axis_] * 1.25f) axis_ = widest;
  // Of the other two, the more spread one is compared first: it rejects most candidates.
  const int a = (axis_ + 1) % 3;
  const int b = (axis_ + 2) % 3;
  u_ = variance[a] >= variance[b] ? a : b;
  v_ = 3 - axis_ - u_;
}

void SweepAndPrune::Append(const PhysicsBody& body, uint32_t index) {
  if (body.pending) return;
  const ColliderShape& s = body.shape;
  // A volume that went NaN (a broken transform) meets nothing, and must not upset the sort.
  if (!(s.min.x <= s.max.x && s.min.y <= s.max.y && s.min.z <= s.max.z)) return;
  entries_.push_back({s.min[axis_], s.max[axis_], s.min[u_], s.max[u_], s.min[v_], s.max[v_], index});
}

void SweepAndPrune::Build(const std::vector<PhysicsBody>& bodies) {
  const int last_axis = axis_;
  ChooseAxis(bodies);
  entries_.clear();
  if (coherent_ && axis_ == last_axis && order_.size() == bodies.size()) {
    for (uint32_t i : order_) Append(bodies[i], i);
    SortAgain();
  } else {
    for (uint32_t i = 0; i < bodies.size(); ++i) Append(bodies[i], i);
    std::sort(entries_.begin(), entries_.end(), ByLowEnd);
  }
  order_.clear();
  for (const Entry& e : entries_) order_.push_back(e.body);
  // Pending or broken bodies were left out: next time their places are unknown.
  coherent_ = entries_.size() == bodies.size();
}

void SweepAndPrune::SortAgain() {
  const size_t n = entries_.size();
  size_t budget = 8 * n + 64;  // past this the order has changed too much for insertion
  for (size_t i = 1; i < n; ++i) {
    const Entry e = entries_[i];
    size_t j = i;
    while (j > 0 && entries_[j - 1].lo > e.lo) {
      entries_[j] = entries_[j - 1];
      --j;
      if (--budget == 0) {
        entries_[j] = e;
        std::sort(entries_.begin(), entries_.end(), ByLowEnd);
        return;
      }
    }
    entries_[j] = e;
  }
}

}  // namespace vellura
