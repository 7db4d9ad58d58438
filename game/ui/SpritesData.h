#pragma once
// One entry of a sprite table: a key and the name of the sprite it stands for
// ("" is no sprite). The table types below share this one record shape.
#include <string>

#include "engine/core/FieldList.h"

namespace vellura::AppScript::Data {

template <class T>
struct SpritesData {
  T key{};
  std::string sprite;

  static void Describe(FieldList<SpritesData>& f) {
    f.Field("key", &SpritesData::key).Field("sprite", &SpritesData::sprite);
  }
};

using IntSpriteData = SpritesData<int>;
using StringSpriteData = SpritesData<std::string>;

}  // namespace vellura::AppScript::Data
