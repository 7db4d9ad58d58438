#pragma once
// The store as a JSON file that several running games may share. A save holds an
// flock on "<store>.lock" in the same folder while it reads the file, merges and
// writes the new text to a temporary file of its own (a fresh name, created with
// O_EXCL|O_NOFOLLOW, so nothing planted there is followed), flushes it, renames it
// over the store and flushes the folder: a crash leaves either the old store or the
// new one, never half of one, and a reader never sees an empty store.
//
// Reading never blocks and never swallows a device: anything but a regular file,
// or a file larger than kMaxBytes, is reported as not a store.
#include <cstddef>
#include <string>

#include "engine/io/StoreBackend.h"

namespace vellura {

class FileStoreBackend : public StoreBackend {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;

  explicit FileStoreBackend(std::string path) : path_(std::move(path)) {}

  StoredText Read() override;
  bool Update(const Merge& merge, std::string& error) override;
  std::string KeepAside() override;
  const std::string& path() const { return path_; }

 private:
  bool WriteReplacing(const std::string& text, std::string& error);
  void RemoveStaleTemps() const;

  std::string path_;
};

}  // namespace vellura
