#pragma once
// The store in the browser's localStorage, under one key. Every access is
// guarded: a private window, storage switched off or a full quota makes reads
// find nothing and writes fail with a reason, so the store keeps the progress in
// memory and the game plays on. Two tabs of one origin share the store: each save
// merges with the text stored now, and each tab takes in the other's saves.
#include <string>

#include "engine/io/StoreBackend.h"

namespace vellura {

class LocalStorageBackend : public StoreBackend {
 public:
  static constexpr const char* kDefaultKey = "vellura.store";

  explicit LocalStorageBackend(std::string key = kDefaultKey);

  StoredText Read() override;
  // Merges with what another tab stored last; the storage event tells this tab of
  // the other tabs' saves between frames.
  bool Update(const Merge& merge, std::string& error) override;
  std::optional<std::string> TakeOutsideChange() override;
  // Copies the unreadable text to "<key>.damaged-<time>" and returns that key.
  std::string KeepAside() override;
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace vellura
