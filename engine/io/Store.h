#pragma once
// The persistent key-value store of integers (the player's progress, settings).
// GetInt of a missing key is 0. A failed save is logged once and the values stay in
// memory, so the game goes on.
//
// Several instances may share one store (two windows, two browser tabs). Each save
// writes only the keys this instance changed since its last save, merged with what
// is stored now, key by key:
//
//   rule          for                                  the merged value
//   kLastWriter   settings ("Sound_Enabled"); default   this instance's if it changed the key, else the stored one
//   kLargest      progress ("Stage_Index")              the larger of the stored and this instance's: never goes down
//
// A key this instance deleted is deleted from the merged store, whatever its rule.
// The engine knows no key names: the game declares its progress keys at boot with
// SetMergeRule. The values this instance holds after a save (and after another
// instance's save is heard of, in the browser) are the merged ones.
//
// What is stored but cannot be used:
// - damaged text (not a JSON object of integers): kept aside, logged, the game starts
//   from an empty store;
// - one integer out of the int range: that key alone is ignored, with one line;
// - not a regular file, or larger than the backend's limit: kept aside with one line;
// - there but unreadable (no permission, an I/O error): never overwritten. One line;
//   the game plays on from memory and every save is refused until it can be read.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WorldService.h"
#include "engine/io/StoreBackend.h"

namespace vellura {

class Store : public WorldService {
 public:
  enum class MergeRule { kLastWriter, kLargest };

  // Uses "<save_dir>/store.json" (no file at all when the world has no save dir).
  explicit Store(World& world);

  int GetInt(const std::string& key) const;
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  // Returns false when the store could not be written (the error is logged).
  bool Save();
  // How `key` merges with another instance's value; unknown keys follow the last writer.
  // A key ending in '*' names every key that starts with what comes before it
  // ("Stage_Stars_*"); an exact key wins over such a pattern.
  void SetMergeRule(const std::string& key, MergeRule rule);
  // True once a save has failed and the progress lives only in memory, until one succeeds.
  bool save_failing() const { return last_save_failed_; }

  // Swaps the backend (the browser's localStorage, or tests) and reloads.
  void UseBackend(std::unique_ptr<StoreBackend> backend);
  const std::map<std::string, int>& values() const { return values_; }

  // Takes in what another instance stored (the browser tells of it between frames).
  void OnInput() override;

  static constexpr const char* kFileName = "store.json";

 private:
  using Values = std::map<std::string, int>;

  void Load();
  // The stored values, or nothing when the stored text must not be used (it is logged
  // and, when damaged, kept aside, so that the merge writes a fresh store).
  std::optional<Values> Usable(const StoredText& stored, bool log_values);
  std::optional<std::string> MergeForSave(const StoredText& stored);
  Values Merged(const Values& stored) const;
  MergeRule RuleOf(const std::string& key) const;
  void KeepAside(const std::string& why);
  void SaveFailed(const std::string& error);

  std::unique_ptr<StoreBackend> backend_;
  Values values_;
  // Keys set or deleted since the last save: the only ones this instance writes.
  std::map<std::string, bool> changed_;
  std::map<std::string, MergeRule> rules_;
  bool last_save_failed_ = false;
};

}  // namespace vellura
