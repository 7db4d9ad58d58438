#include "engine/physics/ContactList.h"

#include <algorithm>

namespace vellura {

void ContactList::BeginPass() {
  DropForgotten();
  current_.clear();
}

void ContactList::Add(uint32_t order_a, uint32_t body_a, uint32_t order_b, uint32_t body_b) {
  if (order_a < order_b) {
    current_.push_back({uint64_t{order_a} << 32 | order_b, body_a, body_b});
  } else {
    current_.push_back({uint64_t{order_b} << 32 | order_a, body_b, body_a});
  }
}

const std::vector<ContactList::Pair>& ContactList::EndPass() {
  std::sort(current_.begin(), current_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
  began_.clear();
  next_keys_.clear();
  // Both lists are sorted: one merge finds the pairs that are new.
  auto old = keys_.begin();
  for (const Pair& p : current_) {
    while (old != keys_.end() && *old < p.key) ++old;
    if (old == keys_.end() || *old != p.key) began_.push_back(p);
    next_keys_.push_back(p.key);
  }
  keys_.swap(next_keys_);
  return began_;
}

void ContactList::DropForgotten() {
  if (forgotten_.empty()) return;
  std::sort(forgotten_.begin(), forgotten_.end());
  auto gone = [this](uint32_t order) { return std::binary_search(forgotten_.begin(), forgotten_.end(), order); };
  std::erase_if(
      keys_, [&](uint64_t key) { return gone(static_cast<uint32_t>(key >> 32)) || gone(static_cast<uint32_t>(key)); });
  forgotten_.clear();
}

}  // namespace vellura
