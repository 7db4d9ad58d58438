#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

namespace vellura {

bool SweepAndPrune::ByLowEnd(const Entry& a, const Entry& b) { return a.lo < b.lo; }

void SweepAndPrune::ChooseAxis() const {
  // The axis along which the centres vary most keeps the fewest bounds
  // overlapping on it: helicopters spread over the ground, not up into the sky.
  // The spread changes slowly, so it is looked at again only now and then.
  if (coherent_ && --passes_to_axis_check_ > 0) return;
  passes_to_axis_check_ = kPassesPerAxisCheck;
  Vector3 sum{0.0f, 0.0f, 0.0f};
  Vector3 sum_sq{0.0f, 0.0f, 0.0f};
  float count = 0.0f;
  for (size_t i = 0; i < taken_; ++i) {
    const PhysicsBody& b = (*bodies_)[i];
    if (!b.indexed) continue;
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

void SweepAndPrune::Append(const PhysicsBody& body, uint32_t index) const {
  if (!body.indexed) return;
  const ColliderShape& s = body.shape;
  // A volume that went NaN (a broken transform) meets nothing, and must not upset the sort.
  if (!(s.min.x <= s.max.x && s.min.y <= s.max.y && s.min.z <= s.max.z)) return;
  entries_.push_back({s.min[axis_], s.max[axis_], s.min[u_], s.max[u_], s.min[v_], s.max[v_], index});
}

void SweepAndPrune::Take(const std::vector<PhysicsBody>& bodies) {
  bodies_ = &bodies;
  taken_ = bodies.size();
  rays_ready_ = false;
}

void SweepAndPrune::Gather() const {
  const std::vector<PhysicsBody>& bodies = *bodies_;
  const int last_axis = axis_;
  ChooseAxis();
  entries_.clear();
  in_last_order_ = coherent_ && axis_ == last_axis && order_.size() == taken_;
  if (in_last_order_) {
    for (uint32_t i : order_) Append(bodies[i], i);
  } else {
    order_.clear();  // it may name bodies that are gone: rebuilt at the next sort
    for (uint32_t i = 0; i < taken_; ++i) Append(bodies[i], i);
  }
  // Bodies not indexed, or broken, were left out: next time their places are unknown.
  coherent_ = entries_.size() == taken_;
}

void SweepAndPrune::PrepareForRays() const {
  Gather();
  if (in_last_order_) {
    SortAgain();
  } else {
    std::sort(entries_.begin(), entries_.end(), ByLowEnd);
  }
  order_.clear();
  for (const Entry& e : entries_) order_.push_back(e.body);
  SetAsideLargeBodies();
}

void SweepAndPrune::SetAsideLargeBodies() const {
  rays_ready_ = true;
  large_.clear();
  any_small_ = false;
  small_width_ = 0.0f;
  if (entries_.empty()) return;
  float total = 0.0f;
  for (const Entry& e : entries_) total += e.hi - e.lo;
  // Far wider than the average: a ground or a wall, met by most rays anyway.
  large_width_ = 4.0f * total / static_cast<float>(entries_.size());
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    const float width = e.hi - e.lo;
    if (width > large_width_) {
      large_.push_back(i);
      continue;
    }
    Vector3 lo;
    Vector3 hi;
    lo[axis_] = e.lo;
    hi[axis_] = e.hi;
    lo[u_] = e.lo_u;
    hi[u_] = e.hi_u;
    lo[v_] = e.lo_v;
    hi[v_] = e.hi_v;
    small_lo_ = any_small_ ? glm::min(small_lo_, lo) : lo;
    small_hi_ = any_small_ ? glm::max(small_hi_, hi) : hi;
    small_width_ = std::max(small_width_, width);
    any_small_ = true;
  }
}

bool SweepAndPrune::Clip(const Ray& ray, float max_distance, const Vector3& lo, const Vector3& hi, float& t0,
                         float& t1) {
  t0 = 0.0f;
  t1 = max_distance;
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i];
    const float d = ray.direction[i];
    if (d == 0.0f) {
      if (o < lo[i] || o > hi[i]) return false;
      continue;
    }
    float near = (lo[i] - o) / d;
    float far = (hi[i] - o) / d;
    if (near > far) std::swap(near, far);
    t0 = std::max(t0, near);
    t1 = std::min(t1, far);
    if (t0 > t1) return false;
  }
  return true;
}

void SweepAndPrune::SortAgain() const {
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
