#pragma once
// The names of a world's objects, each kept once and known by a small number, so
// finding a child among thousands of siblings compares numbers, not strings. A
// scene has few distinct names (every point of a line shares one), and a name is
// kept for the world's lifetime once any object has had it.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vellura {

using NameId = uint32_t;

class NameTable {
 public:
  static constexpr NameId kUnknown = UINT32_MAX;

  NameTable() = default;
  NameTable(const NameTable&) = delete;
  NameTable& operator=(const NameTable&) = delete;

  // The name's number, added to the table if it is new.
  NameId Intern(std::string_view text);
  // The name's number, or kUnknown when no object has ever had it.
  NameId Lookup(std::string_view text) const;
  // The text of a number Intern gave; it stays where it is for the world's lifetime.
  const std::string& Text(NameId id) const { return texts_[id]; }

 private:
  // Open addressing with linear probing: a path is looked up segment by segment,
  // and a few short names hash faster than a node-based map finds them.
  struct Slot {
    uint32_t hash = 0;
    NameId id = kUnknown;
  };
  static uint32_t Hash(std::string_view text);
  size_t SlotOf(std::string_view text, uint32_t hash) const;  // its slot, or the empty one it would take
  void Grow();

  std::deque<std::string> texts_;  // a deque: a text never moves once kept
  std::vector<Slot> slots_;        // a power of two in size, at most half full
};

}  // namespace vellura
