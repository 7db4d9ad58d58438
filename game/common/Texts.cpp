/*
 * Holds the texts of the language in use and answers keys from them. Choose and SetLanguage settle
 * the language and hand it to Use, which empties the table and raises the revision; the next Get
 * then loads the new table. The player's choice is stored as a number, which Remembered turns back
 * into a language.
 */
#include "game/common/Texts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "nlohmann/json.hpp"

namespace vellura {

// The order of the list decides: "fr-FR" before "ja-JP" is skipped as unknown, and the result is
// "ja".
std::string Texts::PickLanguage(const std::vector<std::string>& preferred) {
  for (const std::string& tag : preferred) {
    // "ja", "ja-JP", "ja_JP.UTF-8": the language is the part before the region.
    const std::string language = tag.substr(0, tag.find_first_of("-_.@"));
    if (IsLanguage(language)) return language;
  }
  return kFallback;
}

bool Texts::IsLanguage(const std::string& language) {
  for (const char* known : kLanguages)
    if (language == known) return true;
  return false;
}

Texts::Table Texts::LoadTable(const std::string& data_dir, const std::string& language) {
  const std::string path = (std::filesystem::path(data_dir) / "texts" / (language + ".json")).string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EngineError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, broken JSON comes back as a discarded value, which is no object, so the
  // check below catches syntax errors too.
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (!json.is_object()) throw EngineError(path + ": not an object of key -> text");
  Table table;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) throw EngineError(path + ": the text of \"" + key + "\" is not a string");
    table[key] = value.get<std::string>();
  }
  return table;
}

void Texts::Choose(const std::string& forced, const std::vector<std::string>& platform) {
  forced_ = forced;
  platform_ = platform;
  // A forced language is not checked here: Use turns an unknown one into the fallback, and the
  // remembered choice is not tried.
  Use(!forced_.empty() ? forced_ : !Remembered().empty() ? Remembered() : PickLanguage(platform_));
}

void Texts::SetLanguage(const std::string& language) {
  Store& store = world().Get<Store>();
  if (IsLanguage(language)) {
    // "ja" has index 1 and is stored as 2. The order of kLanguages is therefore part of the saved
    // data, and moving an entry would change what players chose.
    for (size_t i = 0; i < kLanguages.size(); ++i)
      if (language == kLanguages[i]) store.SetInt(kStoreKey, static_cast<int>(i) + 1);
  } else {
    store.DeleteKey(kStoreKey);
  }
  store.Save();
  forced_.clear();
  Use(IsLanguage(language) ? language : PickLanguage(platform_));
}

const std::string& Texts::language() {
  // If Choose has not been called yet, forced_ and platform_ are empty, which leaves the
  // remembered choice or the fallback.
  if (language_.empty()) Choose(forced_, platform_);
  return language_;
}

bool Texts::IsChosen() const { return !Remembered().empty(); }

std::string Texts::Remembered() const {
  const Store& store = world().Get<Store>();
  if (!store.HasKey(kStoreKey)) return "";
  const int place = store.GetInt(kStoreKey) - 1;
  // A stored 0 gives place -1 and a stored 3 gives place 2; both lie outside the two languages and
  // count as no choice.
  return place >= 0 && place < static_cast<int>(kLanguages.size()) ? kLanguages[place] : "";
}

// The reference points into table_ or reported_, and Use clears both, so it must not be held
// across a language change.
const std::string& Texts::Get(const std::string& key) {
  if (!loaded_) Load();
  const auto found = table_.find(key);
  if (found != table_.end()) return found->second;
  // insert reports whether the key is new, which keeps the log to one line per missing key until
  // Use clears the set.
  if (reported_.insert(key).second) world().log().Error("text \"" + key + "\" is missing in " + language_);
  return *reported_.find(key);
}

// One pass over the text, so a value is never read for placeholders itself.
std::string Texts::Format(const std::string& key, const Args& args) {
  const std::string& text = Get(key);
  std::string out;
  size_t at = 0;
  // "STAGE {n}" with n as "3": open is 6 and close is 8, so "STAGE " and "3" are appended and at
  // becomes 9. An unknown placeholder keeps its braces, and an unclosed one is copied with the
  // tail.
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', at)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const auto arg = args.find(text.substr(open + 1, close - open - 1));
    out.append(text, at, open - at);
    out += arg != args.end() ? arg->second : text.substr(open, close - open + 1);
    at = close + 1;
  }
  return out.append(text, at, std::string::npos);
}

void Texts::Use(const std::string& language) {
  language_ = IsLanguage(language) ? language : kFallback;
  table_.clear();
  loaded_ = false;
  reported_.clear();
  ++revision_;
}

// On first use, so a run that shows no text (a sheet laid out) needs no tables.
void Texts::Load() {
  // Set before reading, so a table that cannot be read is not tried again at each Get; keys then
  // show as themselves.
  loaded_ = true;
  try {
    table_ = LoadTable(world().options().data_dir, language());
  } catch (const EngineError& e) {
    world().log().Error(e.what());
  }
}

}  // namespace vellura
