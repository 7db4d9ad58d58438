#pragma once
// Broad phase: the bodies' bounds sorted by their low end on the axis where the
// bodies are most spread out, then swept once, so only bounds that overlap on
// that axis are ever compared. Bodies move little between steps, so the last
// pass's order is sorted again by insertion (about linear), falling back to a
// full sort when too much has changed. Buffers are kept between passes: no
// allocation once the number of bodies has settled.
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

  // The bodies were added to or removed from (indices changed): sort afresh.
  void Invalidate() { coherent_ = false; }
  int axis() const { return axis_; }

 private:
  struct Entry {
    float lo, hi;        // bounds on the sweep axis
    float lo_u, hi_u;    // on the more spread of the other two axes
    float lo_v, hi_v;    // and on the last
    uint32_t body;
  };

  static bool ByLowEnd(const Entry& a, const Entry& b);
  void Build(const std::vector<PhysicsBody>& bodies);
  void ChooseAxis(const std::vector<PhysicsBody>& bodies);
  void Append(const PhysicsBody& body, uint32_t index);
  void SortAgain();

  std::vector<Entry> entries_;
  std::vector<uint32_t> order_;  // body indices in the last pass's sorted order
  int axis_ = 0;
  int u_ = 1;
  int v_ = 2;
  bool coherent_ = false;  // order_ holds every body that takes part
};

template <class F>
void SweepAndPrune::FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair) {
  Build(bodies);
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& a = entries_[i];
    for (size_t j = i + 1; j < n && entries_[j].lo <= a.hi; ++j) {
      const Entry& b = entries_[j];
      if ((b.lo_u > a.hi_u) | (a.lo_u > b.hi_u)) continue;
      if ((b.lo_v > a.hi_v) | (a.lo_v > b.hi_v)) continue;
      if (!PhysicsBody::MayTouch(bodies[a.body], bodies[b.body])) continue;
      on_pair(a.body, b.body);
    }
  }
}

}  // namespace vellura
