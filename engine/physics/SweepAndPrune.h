#pragma once
// The index that answers raycasts: the bodies' bounds sorted by their low end on
// the axis where the bodies are most spread out. A ray clipped to the bounds of
// all ordinary bodies is short, and only entries near it along that axis are
// looked at; the few very large bodies (the ground) are kept apart and always
// looked at.
//
// A pass only notes that the bounds changed; they are read and sorted at the
// first raycast after it, so a pass with no raycast pays for none. Bodies move little between
// steps, so the last sorted order is sorted again by insertion (about linear),
// falling back to a full sort when too much has changed. Buffers are kept
// between passes: no allocation once the number of bodies has settled.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsBody.h"

namespace vellura {

class SweepAndPrune {
 public:
  // The bodies' bounds changed; those marked indexed are read at the next
  // raycast, which must come before `bodies` loses or reorders any of them.
  void Take(const std::vector<PhysicsBody>& bodies);
  // Calls visit(i) for at least every taken body whose bounds the ray (of unit
  // direction) meets within `max_distance`.
  template <class F>
  void ForEachAlong(const Ray& ray, float max_distance, F&& visit) const;

  // The bodies were added to or removed from (indices changed): sort afresh.
  void Invalidate() { coherent_ = false; }

 private:
  struct Entry {
    float lo, hi;      // bounds on the sweep axis
    float lo_u, hi_u;  // on the more spread of the other two axes
    float lo_v, hi_v;  // and on the last
    uint32_t body;
  };

  static bool ByLowEnd(const Entry& a, const Entry& b);
  void ChooseAxis() const;
  void Append(const PhysicsBody& body, uint32_t index) const;
  void Gather() const;
  void PrepareForRays() const;
  void SortAgain() const;
  void SetAsideLargeBodies() const;
  // The part [t0, t1] of the ray that lies in the box lo..hi, if any.
  static bool Clip(const Ray& ray, float max_distance, const Vector3& lo, const Vector3& hi, float& t0, float& t1);

  mutable std::vector<Entry> entries_;                // sorted once rays_ready_
  mutable std::vector<uint32_t> order_;               // body indices in the last sorted order
  const std::vector<PhysicsBody>* bodies_ = nullptr;  // as of the last pass
  size_t taken_ = 0;                                  // how many of them there were
  static constexpr int kPassesPerAxisCheck = 16;
  mutable int passes_to_axis_check_ = 0;
  mutable int axis_ = 0;
  mutable int u_ = 1;
  mutable int v_ = 2;
  mutable bool coherent_ = false;       // order_ holds every body that takes part
  mutable bool in_last_order_ = false;  // entries_ were taken in order_'s order

  // Worked out at the first raycast after a pass, with the sort: entries wider than `large_width_` on the sweep
  // axis are listed in `large_`; the others lie within `small_lo_`..`small_hi_`
  // and are at most `small_width_` wide.
  static constexpr float kSlack = 1e-3f;
  mutable std::vector<uint32_t> large_;
  mutable float large_width_ = 0.0f;
  mutable float small_width_ = 0.0f;
  mutable Vector3 small_lo_{0.0f, 0.0f, 0.0f};
  mutable Vector3 small_hi_{0.0f, 0.0f, 0.0f};
  mutable bool any_small_ = false;
  mutable bool rays_ready_ = false;
};

template <class F>
void SweepAndPrune::ForEachAlong(const Ray& ray, float max_distance, F&& visit) const {
  if (!rays_ready_) PrepareForRays();
  for (uint32_t e : large_) visit(entries_[e].body);
  // A little slack, so rounding where the ray is cut never loses a body it touches.
  const Vector3 slack(kSlack);
  float t0 = 0.0f;
  float t1 = 0.0f;
  if (!any_small_ || !Clip(ray, max_distance, small_lo_ - slack, small_hi_ + slack, t0, t1)) return;
  const Vector3 a = ray.GetPoint(t0);
  const Vector3 b = ray.GetPoint(t1);
  const Vector3 lo = glm::min(a, b) - slack;
  const Vector3 hi = glm::max(a, b) + slack;
  // Entries are sorted by their low end, and an ordinary one is at most
  // small_width_ wide: those that can reach the segment start from here.
  const Entry key{lo[axis_] - small_width_, 0, 0, 0, 0, 0, 0};
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key, ByLowEnd);
  for (; it != entries_.end() && it->lo <= hi[axis_]; ++it) {
    if (it->hi < lo[axis_] || it->hi - it->lo > large_width_) continue;
    if (it->lo_u > hi[u_] || it->hi_u < lo[u_] || it->lo_v > hi[v_] || it->hi_v < lo[v_]) continue;
    visit(it->body);
  }
}

}  // namespace vellura
