#pragma once
// A sprite table: authored entries that map a key to a sprite, so a screen can
// pick an image by a number or a name instead of holding every image. Entries
// keep their authored order and keys need not be unique: the first match wins.
// A table that was never filled has no entry list at all.
//
// Asset form (data/sprites/<name>.json, read by SpriteTableFile):
//   {"type": "IntSprites", "data": [{"key": 0, "sprite": "heli_red"}, ...]}
#include <optional>
#include <string_view>
#include <vector>

#include "game/ui/SpritesData.h"

namespace vellura::AppScript::Data {

template <class T>
class KeySprites {
 public:
  using Key = T;
  using Entry = SpritesData<T>;
  static constexpr const char* kAssetType = "KeySprites";

  // The sprite of the first entry whose key equals `key`; empty (no sprite) when
  // nothing matches or the table is absent. Points into the table: valid while
  // the table lives unchanged. A linear walk that allocates nothing.
  std::string_view Get(const T& key) const {
    if (!data) return {};
    for (const Entry& entry : *data)
      if (KeyEqual(entry.key, key)) return entry.sprite;
    return {};
  }

  static bool KeyEqual(const T& a, const T& b) { return a == b; }

  std::optional<std::vector<Entry>> data;
};

}  // namespace vellura::AppScript::Data
