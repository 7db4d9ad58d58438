#include "engine/physics/PairGrid.h"

#include <algorithm>
#include <cmath>

namespace vellura {
namespace {

// A cell a little wider than the widest ordinary body: rounding where the cell of
// a low corner is worked out never puts two overlapping bodies two cells apart.
constexpr float kCellMargin = 1.01f;
// Bodies wider than this many times the average are set apart.
constexpr float kLargeFactor = 4.0f;
// Cells no wider than the widest body need, up to this many per body: each body
// looks through four and a half cells, so smaller cells offer it fewer bodies
// that are nowhere near, and only counting the cells' bodies steps over the
// empty ones.
constexpr float kCellsPerBody = 8.0f;

float WidthOnGrid(const float (&lo)[3], const float (&hi)[3]) { return std::max(hi[0] - lo[0], hi[1] - lo[1]); }

}  // namespace

void PairGrid::Build(const std::vector<PhysicsBody>& bodies) {
  Gather(bodies);
  SetAsideLargeBodies();
  SizeCells();
  FileByCell();
}

void PairGrid::Gather(const std::vector<PhysicsBody>& bodies) {
  // Sized for every body and cut to those filed: no growth check per body.
  entries_.resize(bodies.size());
  Entry* next = entries_.data();
  Vector3 lo(INFINITY);
  Vector3 hi(-INFINITY);
  total_width_ = 0.0;
  widths_counted_ = 0;
  const int u = axes_[0];
  const int v = axes_[1];
  const int w = axes_[2];
  for (uint32_t i = 0; i < bodies.size(); ++i) {
    const PhysicsBody& b = bodies[i];
    if (b.pending) continue;
    const ColliderShape& s = b.shape;
    // A volume that went NaN (a broken transform) meets nothing.
    if (!(s.min.x <= s.max.x && s.min.y <= s.max.y && s.min.z <= s.max.z)) continue;
    Entry& e = *next++;
    e = {{s.min[u], s.min[v], s.min[w]}, {s.max[u], s.max[v], s.max[w]}, i, 0};
    lo = glm::min(lo, s.min);
    hi = glm::max(hi, s.min);
    const float width = WidthOnGrid(e.lo, e.hi);
    if (std::isfinite(width)) {
      total_width_ += width;
      ++widths_counted_;
    }
  }
  entries_.resize(static_cast<size_t>(next - entries_.data()));
  ChooseAxes(hi - lo);
}

void PairGrid::ChooseAxes(const Vector3& spread) {
  // The grid lies across the two axes along which the bodies spread furthest:
  // helicopters spread over the ground, not up into the sky. The spread changes
  // slowly, so what this pass saw serves the next.
  int narrowest = 0;
  for (int k = 1; k < 3; ++k) {
    if (spread[k] < spread[narrowest]) narrowest = k;
  }
  axes_[0] = narrowest == 0 ? 1 : 0;
  axes_[1] = narrowest == 2 ? 1 : 2;
  axes_[2] = narrowest;
}

void PairGrid::SetAsideLargeBodies() {
  const double mean = widths_counted_ > 0 ? total_width_ / static_cast<double>(widths_counted_) : 0.0;
  const float limit = kLargeFactor * static_cast<float>(mean);
  large_.clear();
  // Ordinary entries stay in entries_, in their order; an endless or broken width is large.
  std::erase_if(entries_, [&](const Entry& e) {
    if (WidthOnGrid(e.lo, e.hi) <= limit) return false;
    large_.push_back(e);
    return true;
  });
}

void PairGrid::SizeCells() {
  float lo[2] = {INFINITY, INFINITY};
  float hi[2] = {-INFINITY, -INFINITY};
  float reach[2] = {-INFINITY, -INFINITY};
  float widest = 0.0f;
  for (const Entry& e : entries_) {
    for (int k = 0; k < 2; ++k) {
      lo[k] = std::min(lo[k], e.lo[k]);
      hi[k] = std::max(hi[k], e.lo[k]);
      reach[k] = std::max(reach[k], e.hi[k]);
    }
    widest = std::max(widest, WidthOnGrid(e.lo, e.hi));
  }
  field_hi_[0] = reach[0];
  field_hi_[1] = reach[1];
  columns_ = 1;
  rows_ = 1;
  inverse_cell_ = 0.0f;
  origin_[0] = lo[0];
  origin_[1] = lo[1];
  const float extent[2] = {hi[0] - lo[0], hi[1] - lo[1]};
  // One cell holds everything when the bodies stand at one place, or so far
  // apart that the field's size cannot be told.
  if (entries_.empty() || !(std::isfinite(extent[0]) && std::isfinite(extent[1]))) return;
  // About kCellsPerBody cells per body over the field, and no more than a body's
  // worth of cells along a field that is all length.
  const float cells = kCellsPerBody * static_cast<float>(entries_.size());
  const float longest = std::max(extent[0], extent[1]);
  const float wanted = std::max(std::sqrt(extent[0] * extent[1] / cells), longest / cells);
  const float bounded = longest / static_cast<float>(kMaxCellsPerAxis - 1);
  const float cell = std::max({widest * kCellMargin, wanted, bounded});
  if (!(cell > 0.0f) || !std::isfinite(cell)) return;
  inverse_cell_ = 1.0f / cell;
  columns_ = static_cast<int>(std::fmin(extent[0] * inverse_cell_, kMaxCellsPerAxis - 1)) + 1;
  rows_ = static_cast<int>(std::fmin(extent[1] * inverse_cell_, kMaxCellsPerAxis - 1)) + 1;
}

bool PairGrid::SpansField(const Entry& large, const std::vector<PhysicsBody>& bodies) const {
  const ColliderShape& s = bodies[large.body].shape;
  if (s.kind != ColliderShape::Kind::kBox || !s.aligned) return false;
  return large.lo[0] <= origin_[0] && field_hi_[0] <= large.hi[0] && large.lo[1] <= origin_[1] &&
         field_hi_[1] <= large.hi[1];
}

uint32_t PairGrid::CellOf(const Entry& e) const {
  return Slot(e.lo[1] - origin_[1], rows_) * RowWidth() + Slot(e.lo[0] - origin_[0], columns_) + 1;
}

uint32_t PairGrid::Slot(float offset, int slots) const {
  // Clamped, so rounding at the field's far edge never leaves the grid; a NaN
  // (0 times an endless offset, in a grid of one cell) lands in the first slot.
  const float s = offset * inverse_cell_;
  if (!(s > 0.0f)) return 0;
  return s < static_cast<float>(slots - 1) ? static_cast<uint32_t>(s) : static_cast<uint32_t>(slots - 1);
}

void PairGrid::FileByCell() {
  // A counting sort: each cell's count, summed into where each cell ends, then
  // the entries placed from the back so each cell's start is left behind.
  const size_t cell_count = size_t{RowWidth()} * (static_cast<size_t>(rows_) + 1);
  cell_start_.assign(cell_count + 1, 0);
  for (Entry& e : entries_) {
    e.cell = CellOf(e);
    ++cell_start_[e.cell];
  }
  for (size_t c = 1; c <= cell_count; ++c) cell_start_[c] += cell_start_[c - 1];
  filed_.resize(entries_.size());
  for (size_t i = entries_.size(); i-- > 0;) filed_[--cell_start_[entries_[i].cell]] = entries_[i];
}

}  // namespace vellura
