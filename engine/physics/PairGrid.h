#pragma once
// Broad phase for contacts: the bodies' bounds dropped into a uniform grid over
// the two axes along which they are most spread, each body into the one cell
// that holds its low corner. Cells are at least as wide as the widest ordinary
// body, so two bodies that overlap lie in the same cell or in neighbouring ones,
// and each pair is looked at once: within its cell, or from the cell of the pair
// that comes first in row order. Each body meets only the few bodies around it,
// however large the field, so the cost per body stays flat as the field grows.
// The grid has an empty column on either side and an empty row below, so every
// body finds its neighbouring cells without asking where the grid ends.
//
// The few bodies far wider than the rest (a ground, a wall) would make every
// cell as wide as they are: they are kept apart and compared with every body.
//
// Pairs come out in no order that means anything; ContactList sorts them by the
// colliders' creation order before they are delivered.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/PhysicsBody.h"

namespace vellura {

class PairGrid {
 public:
  // Files the current bounds of the bodies; pending bodies, and bodies whose
  // bounds are broken (NaN), are left out. Buffers are kept between passes.
  void Build(const std::vector<PhysicsBody>& bodies);
  // Calls on_pair(i, j, met) once for each pair of filed bodies (indices into
  // `bodies`) whose bounds overlap (touching counts) and that may touch; `met`
  // is true when that alone says the two overlap: two boxes, one unturned and
  // spanning the whole field on the grid's two axes (the ground under them all).
  template <class F>
  void FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair);

 private:
  // Bounds with the two grid axes first and the remaining axis last.
  struct Entry {
    float lo[3];
    float hi[3];
    uint32_t body;
    uint32_t cell;  // an ordinary entry's, once filed
  };

  // Four floats worked on at once (SSE on the desktop, SIMD128 in the browser).
  using Lanes = float __attribute__((vector_size(16)));
  // An entry's corner as four lanes: its three axes, and the entry's next field.
  static Lanes Corner(const Entry& e, size_t offset) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const char*>(&e) + offset, sizeof lanes);
    return lanes;
  }
  // Whether the bounds of two entries meet (touching counts), the three axes
  // compared at once; the fourth lane's comparison is left out of the answer.
  static bool Overlap(const Entry& a, const Entry& b) {
    const auto apart = (Corner(a, offsetof(Entry, lo)) > Corner(b, offsetof(Entry, hi))) |
                       (Corner(b, offsetof(Entry, lo)) > Corner(a, offsetof(Entry, hi)));
    return (apart[0] | apart[1] | apart[2]) == 0;
  }
  // Whether an unturned box spans every ordinary entry on the grid's two axes.
  bool SpansField(const Entry& large, const std::vector<PhysicsBody>& bodies) const;
  // Offers a spanning body every entry its bounds meet on the last axis.
  template <class F>
  void OfferAllUnder(const Entry& large, const std::vector<PhysicsBody>& bodies, F& on_pair);
  // Lists in meeting_ the pairs of ordinary entries whose bounds meet, each once,
  // and returns how many. Every pair looked at is written and only those that
  // meet are kept, so no branch waits on the comparison.
  size_t FindMeetingBounds();
  // The same for a large entry spanning the field: the entries (in `second`) it
  // meets on the last axis.
  size_t FindUnder(const Entry& large);
  // Lists in neighbours_ (as indices into filed_) every pair of ordinary entries
  // in the same or neighbouring cells, each once, and returns how many.
  size_t ListNeighbours();
  // Makes room for `count` more pairs after the first `used` of meeting_. Asked
  // for every entry, and it grows only on the first passes: the check inline.
  void MakeRoom(size_t used, size_t count) {
    if (used + count > meeting_.size()) Grow(used + count);
  }
  void Grow(size_t pairs);
  // Files this pass's bounds in entries_, those wider than `large_limit_` in
  // large_, and sizes the cells for the rest. Returns whether the limit worked
  // out from this pass's widths sets the same bodies apart (the gathering to
  // keep); either way it is `large_limit_` from then on.
  bool Gather(const std::vector<PhysicsBody>& bodies);
  // The same with the grid's axes U and V and the last axis W.
  template <int U, int V, int W>
  bool GatherOn(const std::vector<PhysicsBody>& bodies);
  // From how far the ordinary entries' low corners spread on each of their axes.
  void ChooseAxes(const Vector3& spread_by_entry);
  // Cells for the ordinary entries, from their low corners' span, how far their
  // high corners reach and the widest of them.
  void SizeCells(const float (&lo)[2], const float (&hi)[2], const float (&reach)[2], float widest);
  void FileByCell();
  uint32_t CellOf(const Entry& e) const {
    return Slot(e.lo[1] - origin_[1], rows_) * RowWidth() + Slot(e.lo[0] - origin_[0], columns_) + 1;
  }
  // Cells a row holds: the body columns and the empty one on either side.
  uint32_t RowWidth() const { return static_cast<uint32_t>(columns_) + 2; }
  uint32_t Slot(float offset, int slots) const {
    // Clamped, so rounding at the field's far edge never leaves the grid; a NaN
    // (0 times an endless offset, in a grid of one cell) lands in the first slot.
    const float s = offset * inverse_cell_;
    if (!(s > 0.0f)) return 0;
    return s < static_cast<float>(slots - 1) ? static_cast<uint32_t>(s) : static_cast<uint32_t>(slots - 1);
  }
  static float WidthOnGrid(const float (&lo)[3], const float (&hi)[3]) {
    return std::max(hi[0] - lo[0], hi[1] - lo[1]);
  }

  static constexpr int kMaxCellsPerAxis = 4096;
  std::vector<Entry> entries_;  // this pass's ordinary bounds, in the bodies' order
  std::vector<Entry> large_;
  struct BodyPair {
    uint32_t first;
    uint32_t second;
  };
  std::vector<BodyPair> meeting_;     // found by FindMeetingBounds or FindUnder; only its size grows
  std::vector<BodyPair> neighbours_;  // listed by ListNeighbours; only its size grows
  std::vector<Entry> filed_;          // the ordinary entries, cell by cell in row order
  std::vector<uint32_t> cell_start_;  // filed_[cell_start_[c]..cell_start_[c + 1]) lie in cell c
  int axes_[3] = {0, 2, 1};           // the grid's two axes, then the last
  float large_limit_ = INFINITY;      // wider than this on the grid is large
  float origin_[2] = {0.0f, 0.0f};
  float field_hi_[2] = {0.0f, 0.0f};  // of the ordinary entries' high corners; origin_ is their low
  float inverse_cell_ = 1.0f;
  int columns_ = 1;  // of bodies, between the two empty ones
  int rows_ = 1;     // of bodies, above the empty one
};

template <class F>
void PairGrid::OfferAllUnder(const Entry& large, const std::vector<PhysicsBody>& bodies, F& on_pair) {
  const PhysicsBody& l = bodies[large.body];
  // Every entry lies within it on the grid's axes: the last axis decides the
  // bounds, and for a box they decide the overlap too.
  const size_t found = FindUnder(large);
  for (size_t k = 0; k < found; ++k) {
    const PhysicsBody& b = bodies[meeting_[k].second];
    if (PhysicsBody::MayTouch(l, b)) on_pair(large.body, meeting_[k].second, b.shape.kind == ColliderShape::Kind::kBox);
  }
}

template <class F>
void PairGrid::FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair) {
  auto offer = [&](const Entry& a, const Entry& b) {
    if (!Overlap(a, b) || !PhysicsBody::MayTouch(bodies[a.body], bodies[b.body])) return;
    on_pair(a.body, b.body, false);
  };
  for (size_t i = 0; i < large_.size(); ++i) {
    for (size_t j = i + 1; j < large_.size(); ++j) offer(large_[i], large_[j]);
    if (SpansField(large_[i], bodies)) {
      OfferAllUnder(large_[i], bodies, on_pair);
    } else {
      for (const Entry& e : filed_) offer(large_[i], e);
    }
  }
  // The ordinary pairs: bounds first, read from the grid alone, then the few
  // whose bounds meet are looked up among the bodies.
  const size_t found = FindMeetingBounds();
  for (size_t k = 0; k < found; ++k) {
    const BodyPair p = meeting_[k];
    if (PhysicsBody::MayTouch(bodies[p.first], bodies[p.second])) on_pair(p.first, p.second, false);
  }
}

}  // namespace vellura
