#include "engine/physics/PairKeySet.h"

#include <algorithm>
#include <bit>

namespace vellura {
namespace {

constexpr size_t kSmallest = 64;

// At most half full, so a probe finds a gap within a few slots.
size_t SlotsFor(size_t keys) { return std::max(kSmallest, std::bit_ceil(2 * keys + 1)); }

}  // namespace

void PairKeySet::Clear(size_t expected) {
  const size_t wanted = SlotsFor(expected);
  // Slots far more than needed would be wiped every pass for nothing.
  if (slots_.size() < wanted || slots_.size() > 8 * wanted) {
    Resize(wanted);
  } else {
    std::fill(slots_.begin(), slots_.end(), kEmpty);
  }
  count_ = 0;
}

void PairKeySet::Resize(size_t capacity) {
  slots_.assign(capacity, kEmpty);
  shift_ = 64 - std::countr_zero(capacity);
}

void PairKeySet::Grow() {
  const std::vector<uint64_t> keys = Keys();
  Resize(SlotsFor(count_ + 1));
  count_ = 0;
  for (uint64_t k : keys) Insert(k);
}

std::vector<uint64_t> PairKeySet::Keys() const {
  std::vector<uint64_t> keys;
  keys.reserve(count_);
  for (uint64_t k : slots_) {
    if (k != kEmpty) keys.push_back(k);
  }
  return keys;
}

}  // namespace vellura
