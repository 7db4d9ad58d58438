#include "engine/io/Store.h"

#include <climits>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/io/FileStoreBackend.h"

namespace vellura {
namespace {

// Parses the store text; false when it is not a JSON object of integers.
bool ParseStore(const std::string& text, std::map<std::string, int>& out) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, int> values;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_number_integer()) return false;
    const auto v = it.value().get<long long>();
    if (v < INT_MIN || v > INT_MAX) return false;
    values[it.key()] = static_cast<int>(v);
  }
  out = std::move(values);
  return true;
}

}  // namespace

Store::Store(World& world) : WorldService(world) {
  if (!world.options().save_dir.empty()) {
    const std::string path = (std::filesystem::path(world.options().save_dir) / kFileName).string();
    backend_ = std::make_unique<FileStoreBackend>(path);
  }
  Load();
}

void Store::UseBackend(std::unique_ptr<StoreBackend> backend) {
  backend_ = std::move(backend);
  values_.clear();
  Load();
}

void Store::Load() {
  if (!backend_) return;
  const std::optional<std::string> text = backend_->Read();
  if (!text) return;
  if (ParseStore(*text, values_)) return;
  const std::string aside = backend_->KeepAside();
  world().log().Error("store is damaged and was kept aside as " + (aside.empty() ? "(could not move it)" : aside) +
                      "; starting from an empty store");
  values_.clear();
}

int Store::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : 0;
}

void Store::SetInt(const std::string& key, int value) { values_[key] = value; }

void Store::DeleteKey(const std::string& key) { values_.erase(key); }

bool Store::Save() {
  if (!backend_) return true;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values_) j[k] = v;
  std::string error;
  if (backend_->Write(j.dump(2) + "\n", error)) {
    last_save_failed_ = false;
    return true;
  }
  // One line per run of failures, not one per save.
  if (!last_save_failed_) world().log().Error("progress could not be saved (" + error + "); it is kept in memory");
  last_save_failed_ = true;
  return false;
}

}  // namespace vellura
