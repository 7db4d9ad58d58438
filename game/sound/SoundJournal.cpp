/*
 * Keeps a bounded queue of what was heard: a 257th entry pushes out the oldest, and the dump
 * writes each entry under its kind.
 */
#include "game/sound/SoundJournal.h"

#include <utility>

namespace vellura {

void SoundJournal::Add(int64_t frame, std::string kind, std::string name) {
  if (entries_.size() == kMaxEntries) entries_.pop_front();
  entries_.push_back({frame, std::move(kind), std::move(name)});
}

nlohmann::json SoundJournal::ToJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const Entry& e : entries_) out.push_back({{"frame", e.frame}, {e.kind, e.name}});
  return out;
}

}  // namespace vellura
