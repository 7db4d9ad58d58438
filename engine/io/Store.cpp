/*
 * Keeps the game's integer values in memory and shares them with other instances through a
 * backend. SetInt() and DeleteKey() change values_ and note the key in changed_; Save() merges
 * both with what the backend holds at that moment and takes the result back into memory. Load()
 * and Save() pass stored text through Usable(), which separates an unreadable store, never to be
 * overwritten, from a damaged one, which is set aside. OnInput() merges in changes made elsewhere.
 */
#include "engine/io/Store.h"

#include <climits>
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/World.h"
#include "engine/io/FileStoreBackend.h"

namespace vellura {
namespace {

struct Parsed {
  std::map<std::string, int> values;
  std::vector<std::string> out_of_range;  // integers that fit no int, left out
};

// Nothing when the text is not a JSON object of integers.
std::optional<Parsed> ParseStore(const std::string& text) {
  // A flat object: anything nested inside it is refused as it is parsed.
  const nlohmann::json j = JsonReader::TryParse(text, 1);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  Parsed parsed;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const nlohmann::json& v = it.value();
    // One value that is no integer, such as 2.5, condemns the whole text, whereas an integer too
    // large for int costs only its own key.
    if (!v.is_number_integer()) return std::nullopt;
    // The library keeps non-negative parsed integers as unsigned, and the largest of them would
    // not fit a signed long long, so each kind is compared in its own type. 2147483647 fits,
    // 2147483648 does not.
    const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= INT_MAX
                                             : v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
    if (fits) parsed.values[it.key()] = v.get<int>();
    else parsed.out_of_range.push_back(it.key());
  }
  return parsed;
}

std::string Serialize(const std::map<std::string, int>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values) j[k] = v;
  return j.dump(2) + "\n";
}

}  // namespace

Store::Store(World& world) : WorldService(world) {
  // Without a save folder there is no backend: values live in memory only and Save() reports
  // success.
  if (!world.options().save_dir.empty()) {
    const std::string path = (std::filesystem::path(world.options().save_dir) / kFileName).string();
    backend_ = std::make_unique<FileStoreBackend>(path);
  }
  Load();
}

// Values and unsaved changes of the old backend are discarded before loading; the merge rules
// stay.
void Store::UseBackend(std::unique_ptr<StoreBackend> backend) {
  backend_ = std::move(backend);
  values_.clear();
  changed_.clear();
  last_save_failed_ = false;
  Load();
}

void Store::Load() {
  if (!backend_) return;
  const StoredText stored = backend_->Read();
  std::optional<Values> values = Usable(stored, true);
  if (values) {
    values_ = std::move(*values);
    return;
  }
  world().log().Error("store: " + stored.error + "; progress is kept in memory and not saved until it can be read");
  last_save_failed_ = true;  // the refused saves need no line of their own
}

// Returns nothing only for an unreadable store, which callers must leave untouched. An absent,
// foreign or damaged store yields an empty map, the last two after being moved aside.
std::optional<Store::Values> Store::Usable(const StoredText& stored, bool log_values) {
  switch (stored.state) {
    case StoredText::State::kAbsent: return Values();
    case StoredText::State::kUnreadable: return std::nullopt;
    case StoredText::State::kNotAStore: KeepAside(stored.error); return Values();
    case StoredText::State::kText: break;
  }
  std::optional<Parsed> parsed = ParseStore(stored.text);
  if (!parsed) {
    KeepAside("store is damaged");
    return Values();
  }
  // Save() passes false, so a bad value is not logged again with each save. Its key is missing
  // from the result, so the next written store lacks it unless this instance supplies a value.
  if (log_values && !parsed->out_of_range.empty()) {
    std::string keys;
    for (const std::string& k : parsed->out_of_range) keys += (keys.empty() ? "" : ", ") + k;
    world().log().Error("store: damaged value (out of range) ignored for " + keys);
  }
  return std::move(parsed->values);
}

void Store::KeepAside(const std::string& why) {
  const std::string aside = backend_->KeepAside();
  world().log().Error(why + " and was kept aside as " + (aside.empty() ? "(could not move it)" : aside) +
                      "; starting from an empty store");
}

int Store::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : 0;
}

void Store::SetInt(const std::string& key, int value) {
  values_[key] = value;
  // True marks a key set since the last successful save, false one deleted since then; a key not
  // listed is unchanged here.
  changed_[key] = true;
}

void Store::DeleteKey(const std::string& key) {
  values_.erase(key);
  changed_[key] = false;
}

void Store::SetMergeRule(const std::string& key, MergeRule rule) { rules_[key] = rule; }

// An exact entry beats a pattern. A pattern ends in '*' and matches by what precedes it: "best.*"
// covers "best.level1" but not "best". Without a match the last writer wins.
Store::MergeRule Store::RuleOf(const std::string& key) const {
  auto it = rules_.find(key);
  if (it != rules_.end()) return it->second;
  for (const auto& [pattern, rule] : rules_) {
    const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - 1);
    if (pattern.ends_with('*') && std::string_view(key).starts_with(prefix)) return rule;
  }
  return MergeRule::kLastWriter;
}

// Starts from the stored values, so keys this instance never touched keep what others saved. With
// best=50 and coins=3 stored, and best=40 and a newly set coins=7 here, where best follows
// kLargest and coins kLastWriter, the result is best=50 and coins=7.
Store::Values Store::Merged(const Values& stored) const {
  Values merged = stored;
  for (const auto& [key, value] : values_) {
    // Largest-value keys are compared whether or not they changed here, so a lower stored number
    // cannot replace a higher one in memory.
    if (RuleOf(key) != MergeRule::kLargest) continue;
    auto it = merged.find(key);
    if (it == merged.end() || it->second < value) merged[key] = value;
  }
  // A key this instance deleted goes, whatever its rule: the game drops a damaged
  // value that way, and it must not come back from the disk.
  for (const auto& [key, set] : changed_) {
    if (!set) merged.erase(key);
    else if (RuleOf(key) == MergeRule::kLastWriter) merged[key] = values_.at(key);
  }
  return merged;
}

bool Store::Save() {
  if (!backend_) return true;
  Values merged;
  bool refused = false;
  std::string error;
  const bool written = backend_->Update(
      [&](const StoredText& stored) -> std::optional<std::string> {
        const std::optional<Values> now = Usable(stored, false);
        // The backend's Update() can return true although nothing was written, so the refusal is
        // carried out through this flag.
        if (!now) {
          refused = true;
          error = stored.error + "; not overwritten";
          return std::nullopt;
        }
        merged = Merged(*now);
        return Serialize(merged);
      },
      error);
  if (!written || refused) {
    SaveFailed(error);
    return false;
  }
  // Memory takes over the merged values only after a successful write. After a failure values_ and
  // changed_ are untouched, so the next save tries the same changes again.
  values_ = std::move(merged);
  changed_.clear();
  last_save_failed_ = false;
  return true;
}

void Store::SaveFailed(const std::string& error) {
  // One line per run of failures, not one per save.
  if (!last_save_failed_) world().log().Error("progress could not be saved (" + error + "); it is kept in memory");
  last_save_failed_ = true;
}

void Store::OnInput() {
  if (!backend_) return;
  const std::optional<std::string> text = backend_->TakeOutsideChange();
  if (!text) return;
  const std::optional<Parsed> parsed = ParseStore(*text);
  // Text that does not parse is ignored. changed_ is kept, so unsaved changes survive the merge
  // and still go out with the next save.
  if (parsed) values_ = Merged(parsed->values);
}

}  // namespace vellura
