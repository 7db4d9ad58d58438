#pragma once
// The store as a JSON file, replaced atomically: the new text goes to a temporary
// file in the same folder, is flushed to disk and renamed over the old one, so a
// crash leaves either the old store or the new one, never half of one.
#include <string>

#include "engine/io/StoreBackend.h"

namespace vellura {

class FileStoreBackend : public StoreBackend {
 public:
  explicit FileStoreBackend(std::string path) : path_(std::move(path)) {}

  std::optional<std::string> Read() override;
  bool Write(const std::string& text, std::string& error) override;
  std::string KeepAside() override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vellura
