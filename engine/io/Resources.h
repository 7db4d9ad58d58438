#pragma once
// Built-in text resources by name, from "<data_dir>/resources/": "output" is
// output.json (or output.txt). Load reads at once; LoadAsync returns a request
// that completes on a later frame and can be polled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WorldService.h"

namespace vellura {

class ResourceRequest {
 public:
  bool isDone() const { return done_; }
  // The text once done; nothing when the resource does not exist.
  const std::optional<std::string>& text() const { return text_; }

 private:
  friend class Resources;
  bool done_ = false;
  int frames_left_ = 1;
  std::string name_;
  std::optional<std::string> text_;
};

class Resources : public WorldService {
 public:
  explicit Resources(World& world) : WorldService(world) {}

  std::optional<std::string> LoadText(const std::string& name) const;
  std::shared_ptr<ResourceRequest> LoadTextAsync(const std::string& name);
  void OnEndOfFrame() override;

 private:
  std::vector<std::shared_ptr<ResourceRequest>> pending_;
};

}  // namespace vellura
