#pragma once
// A set of pair keys (never 0) by open addressing: the contacts of one pass, so
// the next pass tells a pair that goes on from one that begins in constant time
// instead of sorting every pair in contact. Its slots are kept from pass to pass.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellura {

class PairKeySet {
 public:
  // Empties the set, with room for `expected` keys before it has to grow.
  void Clear(size_t expected);
  // Adds `key` (not 0), which is not in the set yet.
  void Insert(uint64_t key);
  bool Contains(uint64_t key) const;
  size_t size() const { return count_; }

  // Removes every key for which `drop(key)` holds.
  template <class F>
  void EraseIf(F&& drop);

 private:
  static constexpr uint64_t kEmpty = 0;

  size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  void Grow();
  void Resize(size_t capacity);
  std::vector<uint64_t> Keys() const;

  std::vector<uint64_t> slots_;  // a power of two of them, at most half full
  size_t count_ = 0;
  int shift_ = 64;  // 64 - log2 of the slot count
};

// Every contact of every pass is put in one set and looked for in another:
// here, so both inline.
inline void PairKeySet::Insert(uint64_t key) {
  if (2 * (count_ + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  size_t i = Home(key);
  while (slots_[i] != kEmpty) i = (i + 1) & mask;
  slots_[i] = key;
  ++count_;
}

inline bool PairKeySet::Contains(uint64_t key) const {
  if (slots_.empty()) return false;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key); slots_[i] != kEmpty; i = (i + 1) & mask) {
    if (slots_[i] == key) return true;
  }
  return false;
}

template <class F>
void PairKeySet::EraseIf(F&& drop) {
  const std::vector<uint64_t> keys = Keys();
  Clear(keys.size());
  for (uint64_t key : keys) {
    if (!drop(key)) Insert(key);
  }
}

}  // namespace vellura
