#pragma once
// What reading and copying scene fields need besides the value itself.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vellura {

class GameObject;

// Reading a scene file: references are paths that can only be resolved once
// every object exists, so they are collected and bound afterwards.
class ReadContext {
 public:
  struct DeferredRef {
    std::string path;                       // from the scene root; empty for null
    std::string where;                      // "file: object path: Component.field" for error messages
    std::function<void(GameObject*)> bind;  // throws EngineError if the target lacks what is needed
  };

  std::string where;  // where the value being read sits
  std::vector<DeferredRef> deferred;

  void Defer(std::string path, std::function<void(GameObject*)> bind) {
    deferred.push_back({std::move(path), where, std::move(bind)});
  }
};

// Copying objects: references into the copied subtree are redirected to the
// counterparts in the copy; everything else is kept.
class CopyContext {
 public:
  void Add(const void* original, void* copy) { map_.emplace_back(original, copy); }
  void* Map(const void* original) const {
    for (const auto& [from, to] : map_)
      if (from == original) return to;
    return nullptr;
  }
  // Empties it and keeps its room: a stroke copies one template thousands of times.
  void Clear() { map_.clear(); }

 private:
  // Templates are small (a handful of objects), so a flat list beats a hash map.
  std::vector<std::pair<const void*, void*>> map_;
};

}  // namespace vellura
