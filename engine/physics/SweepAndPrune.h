#pragma once
// Broad phase: the bodies' bounds sorted by their low end on the axis where the
// bodies are most spread out, then swept once, so only bounds that overlap on
// that axis are ever compared. Buffers are kept between passes: no allocation
// once the number of bodies has settled.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsBody.h"

namespace vellura {

class SweepAndPrune {
 public:
  // Calls on_pair(i, j) for each pair of bodies (indices into `bodies`) whose
  // bounds overlap and that may touch; pending bodies are left out.
  template <class F>
  void FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair);

  int axis() const { return axis_; }

 private:
  struct Entry {
    float lo, hi;        // bounds on the sweep axis
    float lo_u, hi_u;    // and on the other two
    float lo_v, hi_v;
    uint32_t body;
  };

  void Build(const std::vector<PhysicsBody>& bodies);
  void ChooseAxis(const std::vector<PhysicsBody>& bodies);

  std::vector<Entry> entries_;
  int axis_ = 0;
};

template <class F>
void SweepAndPrune::FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair) {
  Build(bodies);
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& a = entries_[i];
    for (size_t j = i + 1; j < n && entries_[j].lo <= a.hi; ++j) {
      const Entry& b = entries_[j];
      if (b.lo_u > a.hi_u || a.lo_u > b.hi_u || b.lo_v > a.hi_v || a.lo_v > b.hi_v) continue;
      if (!PhysicsBody::MayTouch(bodies[a.body], bodies[b.body])) continue;
      on_pair(a.body, b.body);
    }
  }
}

}  // namespace vellura
