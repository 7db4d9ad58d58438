#pragma once
// The grid map builder's table from cell text to template name under "Sources".
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace vellura {

class MapObjectSetting : public Component {
 public:
  // Kept in insertion order: the builder places the kinds in this order.
  using NameMap = std::vector<std::pair<std::string, std::string>>;

  // Exactly "箱" -> "Block", then "支柱" -> "Strut".
  void Init();
  const NameMap& GetObjNameMap() const { return obj_name_map_; }

  NameMap obj_name_map_;
};

}  // namespace vellura
