#pragma once
// A sprite table keyed by strings, compared byte for byte: "Home" and "home"
// are different keys.
#include <string>

#include "game/ui/KeySprites.h"

namespace vellura::AppScript::Data {

class StringSprites : public KeySprites<std::string> {
 public:
  static constexpr const char* kAssetType = "StringSprites";
};

}  // namespace vellura::AppScript::Data
