#pragma once
// The world's decoded sounds by name: "rescue" is <data>/sounds/rescue.ogg,
// decoded on first use and kept for the rest of the run.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/DecodedClip.h"
#include "engine/core/WorldService.h"

namespace vellura {

class AudioClipCache : public WorldService {
 public:
  explicit AudioClipCache(World& world) : WorldService(world) {}

  // Throws EngineError naming the sound, its file and what is wrong; a sound
  // that failed is tried again on the next call.
  std::shared_ptr<const DecodedClip> Load(const std::string& name);
  std::string PathOf(const std::string& name) const;
  int size() const { return static_cast<int>(clips_.size()); }

 private:
  std::map<std::string, std::shared_ptr<const DecodedClip>, std::less<>> clips_;
};

}  // namespace vellura
