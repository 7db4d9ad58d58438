#pragma once
// A developer's look at one map sheet laid out: loads the map sheets, runs a full
// build on the scene's grid map builder and prints what it placed. The headless
// runner's --lay-out-sheet NAME calls it.
#include <iosfwd>
#include <string>

namespace vellura {

class World;

class MapSheetPreview {
 public:
  // Prints a summary line (size, start and goal cells), then one line per copy:
  // its name and local position under "Clones". Throws with a message for the
  // developer when the scene has no builder or no such sheet.
  static void Print(World& world, const std::string& sheet_name, std::ostream& out);
};

}  // namespace vellura
