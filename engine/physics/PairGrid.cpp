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

}  // namespace

void PairGrid::Build(const std::vector<PhysicsBody>& bodies) {
  // Which bodies are large is told by this pass's mean width, known only once
  // every body is gathered. It seldom changes, so the last pass's limit sets them
  // apart as they are gathered, and only a pass that tells them differently is
  // gathered again, by its own.
  if (!Gather(bodies)) Gather(bodies);
  FileByCell();
}

bool PairGrid::Gather(const std::vector<PhysicsBody>& bodies) {
  // One loop for each way the grid may lie, so each picks its axes' components
  // as it is compiled, not by a number read at run time.
  switch (axes_[2]) {
    case 0: return GatherOn<1, 2, 0>(bodies);
    case 1: return GatherOn<0, 2, 1>(bodies);
    default: return GatherOn<0, 1, 2>(bodies);
  }
}

template <int U, int V, int W>
bool PairGrid::GatherOn(const std::vector<PhysicsBody>& bodies) {
  // Sized for every body and cut to those filed: no growth check per body.
  entries_.resize(bodies.size());
  large_.clear();
  Entry* next = entries_.data();
  double total_width = 0.0;
  size_t widths_counted = 0;
  // Of the ordinary entries, in the entries' order of axes: the span of their low
  // corners, and how far their high corners reach (on the grid's two axes; the
  // rest of each is not read). Lanes, so they stay in registers from one body to
  // the next and each takes one operation a body.
  Lanes lo = {INFINITY, INFINITY, INFINITY, INFINITY};
  Lanes hi = -lo;
  Lanes reach = -lo;
  float widest = 0.0f;
  float narrowest_large = INFINITY;
  const float limit = large_limit_;
  for (uint32_t i = 0; i < bodies.size(); ++i) {
    const PhysicsBody& b = bodies[i];
    if (b.pending) continue;
    const ColliderShape& s = b.shape;
    // A volume that went NaN (a broken transform) meets nothing.
    if (!(s.min.x <= s.max.x && s.min.y <= s.max.y && s.min.z <= s.max.z)) continue;
    // Made in place: an entry built aside and copied would be read in wider parts
    // than it was written in, which waits for the writes to land.
    Entry& e = *next;
    e = {{s.min[U], s.min[V], s.min[W]}, {s.max[U], s.max[V], s.max[W]}, i, 0};
    const Lanes low = {e.lo[0], e.lo[1], e.lo[2], 0.0f};
    const Lanes high = {e.hi[0], e.hi[1], e.hi[2], 0.0f};
    const float width = WidthOnGrid(e.lo, e.hi);
    if (std::isfinite(width)) {
      total_width += width;
      ++widths_counted;
    }
    // An endless or broken width is large.
    if (!(width <= limit)) {
      large_.push_back(e);
      narrowest_large = std::fmin(narrowest_large, width);
      continue;
    }
    lo = low < lo ? low : lo;
    hi = low > hi ? low : hi;
    reach = high > reach ? high : reach;
    widest = std::max(widest, width);
    ++next;
  }
  entries_.resize(static_cast<size_t>(next - entries_.data()));
  SizeCells({lo[0], lo[1]}, {hi[0], hi[1]}, {reach[0], reach[1]}, widest);
  const double mean = widths_counted > 0 ? total_width / static_cast<double>(widths_counted) : 0.0;
  large_limit_ = kLargeFactor * static_cast<float>(mean);
  const bool kept = widest <= large_limit_ && !(narrowest_large <= large_limit_);
  // The axes are chosen for the next pass once, by the gathering this pass keeps.
  if (kept) ChooseAxes({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  return kept;
}

void PairGrid::ChooseAxes(const Vector3& spread_by_entry) {
  // The grid lies across the two axes along which the bodies spread furthest:
  // helicopters spread over the ground, not up into the sky. The spread changes
  // slowly, so what this pass saw serves the next.
  Vector3 spread;
  for (int k = 0; k < 3; ++k) spread[axes_[k]] = spread_by_entry[k];
  int narrowest = 0;
  for (int k = 1; k < 3; ++k) {
    if (spread[k] < spread[narrowest]) narrowest = k;
  }
  axes_[0] = narrowest == 0 ? 1 : 0;
  axes_[1] = narrowest == 2 ? 1 : 2;
  axes_[2] = narrowest;
}

void PairGrid::SizeCells(const float (&lo)[2], const float (&hi)[2], const float (&reach)[2], float widest) {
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

void PairGrid::FileByCell() {
  // A counting sort: each cell's count, summed into where each cell ends, then
  // the entries placed from the back so each cell's start is left behind.
  const size_t cell_count = size_t{RowWidth()} * (static_cast<size_t>(rows_) + 1);
  cell_start_.assign(cell_count + 1, 0);
  for (Entry& e : entries_) {
    e.cell = CellOf(e);
    ++cell_start_[e.cell];
  }
  // Several cells to a turn of the loop: most cells are empty, and the loop's own
  // count and test would be most of the work.
#pragma GCC unroll 4
  for (size_t c = 1; c <= cell_count; ++c) cell_start_[c] += cell_start_[c - 1];
  filed_.resize(entries_.size());
  for (size_t i = entries_.size(); i-- > 0;) filed_[--cell_start_[entries_[i].cell]] = entries_[i];
}

void PairGrid::Grow(size_t pairs) { meeting_.resize(std::max(pairs, 2 * meeting_.size())); }

size_t PairGrid::FindUnder(const Entry& large) {
  MakeRoom(0, filed_.size());
  size_t found = 0;
  for (const Entry& e : filed_) {
    meeting_[found] = {large.body, e.body};
    found += static_cast<size_t>(!((e.lo[2] > large.hi[2]) | (large.lo[2] > e.hi[2])));
  }
  return found;
}

size_t PairGrid::FindMeetingBounds() {
  const size_t listed = ListNeighbours();
  // One long loop over every neighbouring pair: the only branch is its end.
  MakeRoom(0, listed);
  size_t found = 0;
  for (size_t k = 0; k < listed; ++k) {
    const BodyPair& n = neighbours_[k];
    const Entry& a = filed_[n.first];
    const Entry& b = filed_[n.second];
    meeting_[found] = {a.body, b.body};
    found += static_cast<size_t>(Overlap(a, b));
  }
  return found;
}

size_t PairGrid::ListNeighbours() {
  // Cells of one row are contiguous in filed_, so the later bodies of a body's
  // cell and those of the next cell on, and the three cells below it in the next
  // row, are two runs of filed_. A body has a handful of neighbours: each run is
  // written kRunWritten at a time whatever its length (what lies past its end is
  // written over by the next), so no branch waits on how many there are, and only
  // a longer run takes a loop.
  constexpr uint32_t kRunWritten = 4;
  const uint32_t width = RowWidth();
  size_t used = 0;
  auto put_run = [&](uint32_t i, uint32_t begin, uint32_t end) {
    const uint32_t count = end - begin;
    BodyPair* out = neighbours_.data() + used;
    for (uint32_t k = 0; k < kRunWritten; ++k) out[k] = {i, begin + k};
    for (uint32_t k = kRunWritten; k < count; ++k) out[k] = {i, begin + k};
    used += count;
  };
  for (uint32_t i = 0; i < filed_.size(); ++i) {
    const Entry& a = filed_[i];
    const uint32_t next_end = cell_start_[a.cell + 2];
    const uint32_t below_begin = cell_start_[a.cell + width - 1];
    const uint32_t below_end = cell_start_[a.cell + width + 2];
    const size_t wanted = used + (next_end - i - 1) + (below_end - below_begin) + 2 * kRunWritten;
    if (wanted > neighbours_.size()) neighbours_.resize(std::max(wanted, 2 * neighbours_.size()));
    put_run(i, i + 1, next_end);
    put_run(i, below_begin, below_end);
  }
  return used;
}

}  // namespace vellura
