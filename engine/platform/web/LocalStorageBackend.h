#pragma once
// The store in the browser's localStorage, under one key. Every access is
// guarded: a private window, storage switched off or a full quota makes reads
// find nothing and writes fail with a reason, so the store keeps the progress in
// memory and the game plays on.
#include <string>

#include "engine/io/StoreBackend.h"

namespace vellura {

class LocalStorageBackend : public StoreBackend {
 public:
  static constexpr const char* kDefaultKey = "vellura.store";

  explicit LocalStorageBackend(std::string key = kDefaultKey) : key_(std::move(key)) {}

  std::optional<std::string> Read() override;
  bool Write(const std::string& text, std::string& error) override;
  // Copies the unreadable text to "<key>.damaged-<time>" and returns that key.
  std::string KeepAside() override;
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace vellura
