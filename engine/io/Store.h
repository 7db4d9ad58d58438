#pragma once
// The persistent key-value store of integers (the player's progress, settings).
// GetInt of a missing key is 0. Save writes everything at once; a failed save is
// logged once and the values stay in memory, so the game goes on. A store that
// cannot be read is kept aside, logged, and the game starts from an empty store.
#include <map>
#include <memory>
#include <string>

#include "engine/core/WorldService.h"
#include "engine/io/StoreBackend.h"

namespace vellura {

class Store : public WorldService {
 public:
  // Uses "<save_dir>/store.json" (no file at all when the world has no save dir).
  explicit Store(World& world);

  int GetInt(const std::string& key) const;
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  // Returns false when the store could not be written (the error is logged).
  bool Save();

  // Swaps the backend (the browser's localStorage, or tests) and reloads.
  void UseBackend(std::unique_ptr<StoreBackend> backend);
  const std::map<std::string, int>& values() const { return values_; }

  static constexpr const char* kFileName = "store.json";

 private:
  void Load();

  std::unique_ptr<StoreBackend> backend_;
  std::map<std::string, int> values_;
  bool last_save_failed_ = false;
};

}  // namespace vellura
