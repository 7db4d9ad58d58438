#include "engine/physics/ContactList.h"

#include <algorithm>
#include <utility>

namespace vellura {

void ContactList::BeginPass() {
  DropForgotten();
  std::swap(now_, last_);
  now_.Clear(last_.size());
  began_.clear();
}

const std::vector<ContactList::Pair>& ContactList::EndPass() {
  // Only the pairs that began are put in order: few, however many stay in contact.
  std::sort(began_.begin(), began_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
  return began_;
}

void ContactList::DropForgotten() {
  if (forgotten_.empty()) return;
  std::sort(forgotten_.begin(), forgotten_.end());
  auto gone = [this](uint32_t order) { return std::binary_search(forgotten_.begin(), forgotten_.end(), order); };
  now_.EraseIf(
      [&](uint64_t key) { return gone(static_cast<uint32_t>(key >> 32)) || gone(static_cast<uint32_t>(key)); });
  forgotten_.clear();
}

}  // namespace vellura
