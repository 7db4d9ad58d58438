/*
 * Serves sounds by name from a map; on a miss it checks the name before building a path and
 * decoding the file.
 */
#include "engine/audio/AudioClipCache.h"

#include <filesystem>

#include "engine/audio/OggDecoder.h"
#include "engine/core/Error.h"
#include "engine/core/World.h"

namespace vellura {

namespace {

// A name is a sound's name, not a path: nothing outside sounds/ is reachable.
bool IsSoundName(const std::string& name) {
  // Subfolders pass: "ui/click" is accepted, while "/click" and "ui..click" are refused.
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
         name.find('\\') == std::string::npos;
}

}  // namespace

std::string AudioClipCache::PathOf(const std::string& name) const {
  return (std::filesystem::path(world().options().data_dir) / "sounds" / (name + ".ogg")).string();
}

std::shared_ptr<const DecodedClip> AudioClipCache::Load(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!IsSoundName(name)) throw EngineError("'" + name + "' is not a sound name");
  // A failed decode throws before the emplace, so it leaves no entry behind.
  auto clip = OggDecoder::DecodeFile(PathOf(name), name);
  clips_.emplace(name, clip);
  return clip;
}

}  // namespace vellura
