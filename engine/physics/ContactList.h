#pragma once
// The pairs of colliders in contact, pass by pass. A pair is named by the
// creation orders of its two colliders, earlier first, so sorting the pairs
// sorts them in delivery order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/PairKeySet.h"

namespace vellura {

class ContactList {
 public:
  struct Pair {
    uint64_t key;     // earlier order << 32 | later order
    uint32_t first;   // body index of the earlier-made collider, valid during the pass
    uint32_t second;  // body index of the later-made one
  };

  // Starts a pass; the contacts of forgotten colliders end first.
  void BeginPass();
  // One overlapping pair of this pass; each pair at most once.
  void Add(uint32_t order_a, uint32_t body_a, uint32_t order_b, uint32_t body_b) {
    const Pair p = order_a < order_b ? Pair{uint64_t{order_a} << 32 | order_b, body_a, body_b}
                                     : Pair{uint64_t{order_b} << 32 | order_a, body_b, body_a};
    now_.Insert(p.key);
    if (!last_.Contains(p.key)) began_.push_back(p);
  }
  // Ends the pass: the pairs that were not in contact at the previous pass, in
  // delivery order. Valid until the next pass begins.
  const std::vector<Pair>& EndPass();
  // A collider stopped taking part: its contacts end before the next pass.
  void Forget(uint32_t order) { forgotten_.push_back(order); }

  // Contacts found by the last pass.
  size_t size() const { return now_.size(); }

 private:
  void DropForgotten();

  PairKeySet now_;   // in contact after the last pass, then during this one
  PairKeySet last_;  // during a pass: those of the pass before
  std::vector<Pair> began_;
  std::vector<uint32_t> forgotten_;
};

}  // namespace vellura
