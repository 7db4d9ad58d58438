#pragma once
// The parts of a scene that could not be built, by the path of the empty object
// that stands in their place (see SceneLoader: an include with "as"). The game
// reads them when it comes to use such a part, so one damaged file costs only the
// part it describes.
#include <map>
#include <string>

#include "engine/core/WorldService.h"

namespace vellura {

class SceneFaults : public WorldService {
 public:
  using WorldService::WorldService;

  void Add(const std::string& path, const std::string& error) { faults_[path] = error; }
  // The file an object of an include with "as" was read from, for error lines.
  void NoteFile(const std::string& path, const std::string& file) { files_[path] = file; }
  std::string FileOf(const std::string& path) const {
    auto it = files_.find(path);
    return it != files_.end() ? it->second : "?";
  }
  // The error that left the object at `path` empty, or null when it was built.
  const std::string* Find(const std::string& path) const {
    auto it = faults_.find(path);
    return it != faults_.end() ? &it->second : nullptr;
  }

 private:
  std::map<std::string, std::string> faults_;
  std::map<std::string, std::string> files_;
};

}  // namespace vellura
