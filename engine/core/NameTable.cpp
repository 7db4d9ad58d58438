/*
 * Turns strings into dense numbers and back: texts_ holds the strings in id order, and slots_ is a
 * hash index into it.
 */
#include "engine/core/NameTable.h"

namespace vellura {

uint32_t NameTable::Hash(std::string_view text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

size_t NameTable::SlotOf(std::string_view text, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  // The loop has no end test: it needs a free slot, which Intern's growth and Lookup's empty check
  // provide.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.id == kUnknown || (s.hash == hash && texts_[s.id] == text)) return i;
  }
}

NameId NameTable::Intern(std::string_view text) {
  // Grows before the slot is chosen, as growing moves slots. Eight names fit in 16; for the ninth,
  // 18 > 16 doubles the table.
  if ((texts_.size() + 1) * 2 > slots_.size()) Grow();
  const uint32_t hash = Hash(text);
  Slot& slot = slots_[SlotOf(text, hash)];
  if (slot.id == kUnknown) {
    slot = {hash, static_cast<NameId>(texts_.size())};
    texts_.emplace_back(text);
  }
  return slot.id;
}

NameId NameTable::Lookup(std::string_view text) const {
  if (slots_.empty()) return kUnknown;
  return slots_[SlotOf(text, Hash(text))].id;
}

void NameTable::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  for (const Slot& s : old)
    if (s.id != kUnknown) slots_[SlotOf(texts_[s.id], s.hash)] = s;
}

}  // namespace vellura
