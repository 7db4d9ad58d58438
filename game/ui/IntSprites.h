#pragma once
// A sprite table keyed by integers (colour indices, stage numbers).
#include "game/ui/KeySprites.h"

namespace vellura::AppScript::Data {

class IntSprites : public KeySprites<int> {
 public:
  static constexpr const char* kAssetType = "IntSprites";
};

}  // namespace vellura::AppScript::Data
