/*
 * Loads text files from the data folder's resources directory, at once or through a request.
 * LoadTextAsync() only queues the request; OnEndOfFrame() reads the file with LoadText(), on the
 * same thread that calls it.
 */
#include "engine/io/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"

namespace vellura {
namespace fs = std::filesystem;

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  // A name is a resource name, not a path: nothing outside resources/ is reachable.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  const fs::path dir = fs::path(world().options().data_dir) / "resources";
  // The name as given is tried first, so "output" finds output, then output.json, then output.txt.
  for (const char* ext : {"", ".json", ".txt"}) {
    const fs::path file = dir / (name + ext);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  return std::nullopt;
}

std::shared_ptr<ResourceRequest> Resources::LoadTextAsync(const std::string& name) {
  auto request = std::make_shared<ResourceRequest>();
  request->name_ = name;
  // The queue shares ownership, so the request stays alive until it is done even if the caller
  // drops it.
  pending_.push_back(request);
  return request;
}

void Resources::OnEndOfFrame() {
  for (auto& r : pending_) {
    // The count starts at 1, so a request completes at the first end of frame after it was made. A
    // missing resource also becomes done, with no text.
    if (--r->frames_left_ > 0) continue;
    r->text_ = LoadText(r->name_);
    r->done_ = true;
  }
  std::erase_if(pending_, [](const auto& r) { return r->done_; });
}

}  // namespace vellura
