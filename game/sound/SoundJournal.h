#pragma once
// What the player has heard lately, in the order they heard it: the effects
// played and each change of the music's state. It feeds the state dump, so a
// headless run can show the sound of a playthrough. Bounded: a long run keeps
// only the latest entries.
#include <cstdint>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

namespace vellura {

class SoundJournal {
 public:
  static constexpr size_t kMaxEntries = 256;

  struct Entry {
    int64_t frame = 0;
    std::string kind;  // "se" or "bgm"
    std::string name;  // the effect, or the music's new state
  };

  void Add(int64_t frame, std::string kind, std::string name);
  const std::deque<Entry>& entries() const { return entries_; }
  // [{"frame": 31, "bgm": "FadeIn"}, {"frame": 705, "se": "line_start"}, ...]
  nlohmann::json ToJson() const;

 private:
  std::deque<Entry> entries_;
};

}  // namespace vellura
