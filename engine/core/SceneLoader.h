#pragma once
// Reads a scene file into a world.
//
// A scene file is JSON: {"settings": {...}, "objects": [object...]}. An object is
// {"name", "active", "layer", "position", "rotation" (Euler degrees), "scale",
//  "components": [{"type": "Name", "enabled": bool, <declared fields>...}],
//  "children": [object...]}; an entry {"include": "file.json"} anywhere an object
// may stand is replaced by that file's object or list of objects (relative to
// the including file). References are paths from the scene root.
//
// {"include": "file.json", "as": "Name"} names one object the scene can do without:
// the file must hold exactly one object called Name. When it cannot be read, is no
// valid JSON, holds anything else or fails to build, an empty inactive object
// called Name stands in its place, the error is kept in the world's SceneFaults
// under that object's path, and the rest of the scene loads on.
//
// Reading is strict: an unknown key, an unknown component type, a value of the
// wrong type or a reference that names nothing throws SceneError naming the file,
// the object path and the field.
#include <string>

namespace vellura {

class World;

class SceneLoader {
 public:
  // Builds the scene into `world`, then wakes it (Awake and OnEnable in file order).
  static void Load(World& world, const std::string& path);
  // As Load, from text; `file_name` only labels messages; includes resolve against `base_dir`.
  static void LoadText(World& world, const std::string& text, const std::string& file_name,
                       const std::string& base_dir);
};

}  // namespace vellura
