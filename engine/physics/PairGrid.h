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
#include <cstdint>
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
  void FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair) const;

 private:
  // Bounds with the two grid axes first and the remaining axis last.
  struct Entry {
    float lo[3];
    float hi[3];
    uint32_t body;
    uint32_t cell;  // an ordinary entry's, once filed
  };

  static bool Overlap(const Entry& a, const Entry& b) {
    return !((a.lo[0] > b.hi[0]) | (b.lo[0] > a.hi[0]) | (a.lo[1] > b.hi[1]) | (b.lo[1] > a.hi[1]) |
             (a.lo[2] > b.hi[2]) | (b.lo[2] > a.hi[2]));
  }
  // Whether an unturned box spans every ordinary entry on the grid's two axes.
  bool SpansField(const Entry& large, const std::vector<PhysicsBody>& bodies) const;
  // Offers a spanning body every entry its bounds meet on the last axis.
  template <class F>
  void OfferAllUnder(const Entry& large, const std::vector<PhysicsBody>& bodies, F& on_pair) const;
  void Gather(const std::vector<PhysicsBody>& bodies);
  void ChooseAxes(const Vector3& spread);
  void SetAsideLargeBodies();
  void SizeCells();
  void FileByCell();
  uint32_t CellOf(const Entry& e) const;
  // Cells a row holds: the body columns and the empty one on either side.
  uint32_t RowWidth() const { return static_cast<uint32_t>(columns_) + 2; }
  uint32_t Slot(float offset, int slots) const;

  static constexpr int kMaxCellsPerAxis = 4096;
  std::vector<Entry> entries_;  // this pass's bounds, then the ordinary ones
  std::vector<Entry> large_;
  std::vector<Entry> filed_;          // the ordinary entries, cell by cell in row order
  std::vector<uint32_t> cell_start_;  // filed_[cell_start_[c]..cell_start_[c + 1]) lie in cell c
  int axes_[3] = {0, 2, 1};           // the grid's two axes, then the last
  double total_width_ = 0.0;          // of this pass's entries whose width is finite
  size_t widths_counted_ = 0;
  float origin_[2] = {0.0f, 0.0f};
  float field_hi_[2] = {0.0f, 0.0f};  // of the ordinary entries' high corners; origin_ is their low
  float inverse_cell_ = 1.0f;
  int columns_ = 1;  // of bodies, between the two empty ones
  int rows_ = 1;     // of bodies, above the empty one
};

template <class F>
void PairGrid::OfferAllUnder(const Entry& large, const std::vector<PhysicsBody>& bodies, F& on_pair) const {
  const PhysicsBody& l = bodies[large.body];
  // Every entry lies within it on the grid's axes: the last axis decides the
  // bounds, and for a box they decide the overlap too.
  for (const Entry& e : filed_) {
    if ((e.lo[2] > large.hi[2]) | (large.lo[2] > e.hi[2])) continue;
    const PhysicsBody& b = bodies[e.body];
    if (PhysicsBody::MayTouch(l, b)) on_pair(large.body, e.body, b.shape.kind == ColliderShape::Kind::kBox);
  }
}

template <class F>
void PairGrid::FindPairs(const std::vector<PhysicsBody>& bodies, F&& on_pair) const {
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
  // Cells of one row are contiguous in filed_, so the later bodies of a body's
  // cell and those of the next cell on, and the three cells below it in the next
  // row, are two runs of filed_.
  const uint32_t width = RowWidth();
  for (uint32_t i = 0; i < filed_.size(); ++i) {
    const Entry& a = filed_[i];
    const uint32_t next_end = cell_start_[a.cell + 2];
    const uint32_t below_end = cell_start_[a.cell + width + 2];
    for (uint32_t j = i + 1; j < next_end; ++j) offer(a, filed_[j]);
    for (uint32_t j = cell_start_[a.cell + width - 1]; j < below_end; ++j) offer(a, filed_[j]);
  }
}

}  // namespace vellura
