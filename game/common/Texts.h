#pragma once
// The player's texts in the language in use. Each language has one table in the
// data, "<data>/texts/<language>.json", an object of key -> text. Get("retry")
// is the text of a key; Format("stage", {{"n", "3"}}) also fills "{n}".
// A key the table lacks shows as the key itself, with one error line, so a
// forgotten text is seen on screen rather than left blank.
//
// Which language: a forced one (--lang, ?lang=) for tests and screenshots, else
// the player's choice remembered in the store key "Language", else the
// platform's (Choose). SetLanguage is the settings panel's switch. revision()
// grows with every change: LocalizedText shows the new texts when it does.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/WorldService.h"

namespace vellura {

class Texts : public WorldService {
 public:
  using Table = std::map<std::string, std::string>;
  using Args = std::map<std::string, std::string>;

  // The store remembers a choice as its place in this list plus one.
  static constexpr std::array<const char*, 2> kLanguages = {"en", "ja"};
  static constexpr const char* kFallback = "en";
  static constexpr const char* kStoreKey = "Language";

  explicit Texts(World& world) : WorldService(world) {}

  // The first of `preferred` ("ja-JP", "ja_JP.UTF-8", "en") that is one of
  // kLanguages, else English.
  static std::string PickLanguage(const std::vector<std::string>& preferred);
  static bool IsLanguage(const std::string& language);
  // The table of one language as the data holds it; throws EngineError naming
  // the file when it is missing or not an object of strings.
  static Table LoadTable(const std::string& data_dir, const std::string& language);

  // At start, once the store is in: `forced` when not empty, else the
  // remembered choice, else the first of the platform's that the game speaks.
  void Choose(const std::string& forced, const std::vector<std::string>& platform);
  // The player's choice, shown at once and remembered; "" forgets it, and the
  // platform's language is used again.
  void SetLanguage(const std::string& language);
  // The language in use ("en", "ja").
  const std::string& language();
  // Whether the player chose the language (rather than the platform).
  bool IsChosen() const;

  const std::string& Get(const std::string& key);
  std::string Format(const std::string& key, const Args& args);
  uint32_t revision() const { return revision_; }

 private:
  void Use(const std::string& language);
  void Load();
  std::string Remembered() const;

  std::string language_;
  std::string forced_;
  std::vector<std::string> platform_;
  Table table_;
  bool loaded_ = false;
  std::set<std::string> reported_;
  uint32_t revision_ = 1;
};

}  // namespace vellura
