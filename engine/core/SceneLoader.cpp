/*
 * Turns scene JSON into objects in two passes. SceneBuilder walks the JSON top down, creating each
 * object before its components and children, while reference fields are only queued in deferred_.
 * Once the tree stands, ResolveReferences binds the queue, so a reference may name an object
 * further down the file. The world stays suspended through both passes, and its roots are woken
 * afterwards. Failures travel as SceneError; for an include with "as" they are caught in either
 * pass and its object is swapped for an empty one. For the second pass, stand_ins_ records which
 * stretch of deferred_ each such object queued.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonReader.h"
#include "engine/core/SceneFaults.h"
#include "engine/core/World.h"

namespace vellura {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Only includes count, not children. The top file is at depth 0, so sixteen includes may nest and
// one met at depth 16 throws, which is what stops a file that includes itself.
constexpr int kMaxIncludeDepth = 16;
// BuildObject rejects whatever is not listed, so a new object field must be added here as well as
// read. "include" and "as" are absent because BuildEntry sends include entries to Include, which
// checks their keys itself.
const char* const kObjectKeys[] = {"name",     "active", "layer",      "position",
                                   "rotation", "scale",  "components", "children"};
// Every key some part of the engine reads; anything else is a typo.
const char* const kSettingKeys[] = {"fixed_dt",    "max_fixed_steps", "layer_collisions",
                                    "layer_names", "render",          "http_timeout_seconds"};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Json Parse(const std::string& text, const std::string& file) {
  try {
    return JsonReader::Parse(text);
  } catch (const JsonTooDeep& e) {
    throw SceneError(file + ": " + e.what());
  } catch (const Json::parse_error& e) {
    const size_t at = std::min(e.byte, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    throw SceneError(file + ": line " + std::to_string(line) + ": not valid JSON (" + e.what() + ")");
  } catch (const Json::exception& e) {  // a number too large for any type, say
    throw SceneError(file + ": not valid JSON (" + e.what() + ")");
  }
}

template <size_t N>
bool Known(const char* const (&keys)[N], const std::string& key) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

class SceneBuilder {
 public:
  explicit SceneBuilder(World& world) : world_(world) {}

  void Build(const Json& scene, const std::string& file, const std::string& base_dir) {
    if (!scene.is_object()) throw SceneError(file + ": a scene is an object with \"objects\"");
    for (auto it = scene.begin(); it != scene.end(); ++it)
      if (it.key() != "settings" && it.key() != "objects") throw SceneError(file + ": unknown key '" + it.key() + "'");
    if (scene.contains("settings")) ApplySettings(scene["settings"], file);
    if (!scene.contains("objects") || !scene["objects"].is_array())
      throw SceneError(file + ": \"objects\" must be a list");
    // Held until every field is read and every reference bound, so that components wake only in a
    // finished scene. It is a count, so the error path must take its own step back too.
    ++world_.suspended_;
    try {
      BuildList(scene["objects"], nullptr, file, base_dir, 0);
      ResolveReferences();
    } catch (...) {
      --world_.suspended_;
      throw;
    }
    --world_.suspended_;
    // By index, with the size read anew each time: waking runs game code, which may add roots and
    // so invalidate an iterator.
    for (size_t i = 0; i < world_.roots_.size(); ++i) world_.AwakenSubtree(*world_.roots_[i]);
  }

 private:
  void ApplySettings(const Json& settings, const std::string& file) {
    if (!settings.is_object()) throw SceneError(file + ": settings: expected an object");
    for (auto it = settings.begin(); it != settings.end(); ++it)
      if (!Known(kSettingKeys, it.key())) throw SceneError(file + ": settings." + it.key() + ": unknown setting");
    if (settings.contains("fixed_dt")) {
      const Json& dt = settings["fixed_dt"];
      if (!dt.is_number() || dt.get<double>() <= 0.0)
        throw SceneError(file + ": settings.fixed_dt: expected a positive number");
      world_.time().SetFixedStep(dt.get<double>());
    }
    if (settings.contains("max_fixed_steps")) {
      const Json& n = settings["max_fixed_steps"];
      if (!n.is_number_integer() || n.get<int>() < 1)
        throw SceneError(file + ": settings.max_fixed_steps: expected a positive integer");
      world_.time().SetMaxFixedStepsPerFrame(n.get<int>());
    }
    // Replaces the keys this scene gives and keeps others the world already has. Apart from the
    // two settings handled above, only names have been checked, not values.
    world_.settings().update(settings);
  }

  void BuildList(const Json& list, GameObject* parent, const std::string& file, const std::string& base_dir,
                 int depth) {
    for (const Json& entry : list) BuildEntry(entry, parent, file, base_dir, depth);
  }

  void BuildEntry(const Json& entry, GameObject* parent, const std::string& file, const std::string& base_dir,
                  int depth) {
    if (entry.is_object() && entry.contains("include")) {
      Include(entry, parent, file, base_dir, depth);
    } else {
      BuildObject(entry, parent, file, base_dir, depth);
    }
  }

  void Include(const Json& entry, GameObject* parent, const std::string& file, const std::string& base_dir, int depth) {
    const std::string where = file + ": " + (parent != nullptr ? parent->Path() + ": " : "");
    const bool stand_in = entry.contains("as");
    // The exact size rejects extra keys: an entry with "include" and "active" has 2 keys but no
    // "as", so 1 is expected and it fails.
    if (entry.size() != (stand_in ? 2u : 1u) || !entry["include"].is_string() || (stand_in && !entry["as"].is_string()))
      throw SceneError(where + "an include is {\"include\": \"file.json\"}, with \"as\": \"Name\" at most");
    if (depth >= kMaxIncludeDepth) throw SceneError(where + "includes nested too deeply (a cycle?)");
    const fs::path path = fs::path(base_dir) / entry["include"].get<std::string>();
    if (stand_in) {
      IncludeOne(entry["as"].get<std::string>(), path, parent, depth);
      return;
    }
    const std::string name = path.string();
    const Json included = Parse(ReadFile(name), name);
    // Includes inside the included file resolve against that file's own directory.
    const std::string dir = path.parent_path().string();
    if (included.is_array()) {
      BuildList(included, parent, name, dir, depth + 1);
    } else {
      BuildEntry(included, parent, name, dir, depth + 1);
    }
  }

  // An included object the scene does without when its file is damaged.
  void IncludeOne(const std::string& object_name, const fs::path& path, GameObject* parent, int depth) {
    const std::string name = path.lexically_normal().string();  // the file as its author knows it
    auto& siblings = parent != nullptr ? parent->OwnChildren() : world_.roots_;
    // Both counts are taken before the build, so that the catch block can tell whether an object
    // was created and which references it queued.
    const size_t count = siblings.size();
    const size_t references = deferred_.size();
    try {
      const Json included = Parse(ReadFile(name), name);
      if (!included.is_object() || included.value("name", Json()) != object_name)
        throw SceneError(name + ": expected one object named \"" + object_name + "\"");
      BuildEntry(included, parent, name, path.parent_path().string(), depth + 1);
      // Recorded only after everything inside the object is built, so an inner include comes
      // before the one around it; OwnerOf relies on this order when ranges are equal.
      stand_ins_.push_back({siblings.back().get(), references, deferred_.size(), false});
      world_.Get<SceneFaults>().NoteFile(siblings.back()->Path(), name);
    } catch (const SceneError& e) {
      // Drops what the failed build queued, or the second pass would try to bind fields of a
      // discarded object.
      deferred_.resize(references);
      if (siblings.size() > count) StandIn(*siblings.back(), e.what());
      else AddStandIn(object_name, parent, e.what());
    }
  }

  // Puts an empty inactive object of the same name in the place of `built`, which
  // is destroyed and out of the tree at once (freed at the end of the frame).
  void StandIn(GameObject& built, const std::string& error) {
    GameObject* parent = built.parent_;
    auto& siblings = parent != nullptr ? parent->OwnChildren() : world_.roots_;
    const auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &built; });
    const auto index = at - siblings.begin();
    world_.Destroy(built);
    world_.Attach(world_.Detach(built), nullptr);
    AddStandIn(built.name(), parent, error);
    std::rotate(siblings.begin() + index, siblings.end() - 1, siblings.end());
  }

  void AddStandIn(const std::string& name, GameObject* parent, const std::string& error) {
    GameObject& stand_in = world_.CreateObject(name, parent);
    stand_in.SetActive(false);
    world_.Get<SceneFaults>().Add(stand_in.Path(), error);
  }

  void BuildObject(const Json& j, GameObject* parent, const std::string& file, const std::string& base_dir, int depth) {
    const std::string parent_path = parent != nullptr ? parent->Path() + "/" : "";
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
      throw SceneError(file + ": " + parent_path + "?: an object needs a \"name\"");
    // Created before its other keys are checked, so that errors can give its path. A later failure
    // therefore leaves a partly built object in the tree.
    GameObject& o = world_.CreateObject(j["name"].get<std::string>(), parent);
    ReadContext ctx;
    ctx.where = file + ": " + o.Path();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!Known(kObjectKeys, it.key())) ThrowFieldError(ctx, "unknown key '" + it.key() + "'");
    ReadTransform(j, o, ctx);
    if (j.contains("components")) {
      if (!j["components"].is_array()) ThrowFieldError(ctx, "\"components\" must be a list");
      for (const Json& c : j["components"]) BuildComponent(c, o, file, ctx);
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) ThrowFieldError(ctx, "\"children\" must be a list");
      BuildList(j["children"], &o, file, base_dir, depth);
    }
  }

  void ReadTransform(const Json& j, GameObject& o, ReadContext& ctx) {
    const std::string where = ctx.where;
    // Returns false for an absent key, so the setters below run only for what the file gives. The
    // key is part of ctx.where just for the read, so a wrong value is reported with its field.
    auto field = [&](const char* key, auto& value) {
      if (!j.contains(key)) return false;
      ctx.where = where + ": " + key;
      ReadField(j[key], value, ctx);
      ctx.where = where;
      return true;
    };
    bool active = true;
    if (field("active", active)) o.SetActive(active);
    int layer = 0;
    if (field("layer", layer)) {
      if (layer < 0 || layer > 31) ThrowFieldError(ctx, "layer must be 0..31");
      o.SetLayer(layer);
    }
    Vector3 v;
    if (field("position", v)) o.transform().SetLocalPosition(v);
    if (field("scale", v)) o.transform().SetLocalScale(v);
    Quaternion q;
    if (field("rotation", q)) o.transform().SetLocalRotation(q);
  }

  void BuildComponent(const Json& j, GameObject& o, const std::string& file, ReadContext& ctx) {
    const std::string base = file + ": " + o.Path();
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
      throw SceneError(base + ": a component needs a \"type\"");
    const std::string type_name = j["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Instance().Find(type_name);
    if (type == nullptr) throw SceneError(base + ": unknown component type '" + type_name + "'");
    Component& c = o.AttachComponent(type->create(), *type);
    ctx.where = base + ": " + type_name;
    if (j.contains("enabled")) {
      bool enabled = true;
      ReadField(j["enabled"], enabled, ctx);
      c.SetEnabled(enabled);
    }
    type->read_fields(j, c, ctx);
    for (auto& d : ctx.deferred) deferred_.push_back(std::move(d));
    // The same ctx serves the object's next component, and entries left in it would be queued a
    // second time.
    ctx.deferred.clear();
    ctx.where = base;
  }

  // A reference that fails inside an object the scene can do without costs that
  // object alone (a stage whose pre-drawn lines are damaged, say).
  void ResolveReferences() {
    for (size_t i = 0; i < deferred_.size(); ++i) {
      BuiltStandIn* owner = OwnerOf(i);
      // The object was replaced at its first failure; its remaining references are skipped, not
      // bound into the discarded object or reported again.
      if (owner != nullptr && owner->failed) continue;
      try {
        Resolve(deferred_[i]);
      } catch (const SceneError& e) {
        if (owner == nullptr) throw;
        owner->failed = true;
        StandIn(*owner->object, e.what());
      }
    }
  }

  void Resolve(const ReadContext::DeferredRef& d) {
    Ref<GameObject> target = world_.Find(d.path);
    if (!target) throw SceneError(d.where + ": reference '" + d.path + "' names nothing");
    try {
      d.bind(target.get());
    } catch (const EngineError& e) {
      // Rethrown as SceneError so that ResolveReferences can confine the failure to one object.
      throw SceneError(d.where + ": " + e.what());
    }
  }

  // The innermost object built by an include with "as" that read reference `i`.
  struct BuiltStandIn {
    GameObject* object;
    // A half-open range of indices into deferred_; equal values mean the object queued no
    // references.
    size_t first_reference, end_reference;
    bool failed = false;
  };
  // Picks the smallest range that holds `i`, or null when none does. With ranges 0 to 10 and 3 to
  // 5, reference 4 goes to the inner object and 7 to the outer. On equal sizes the strict < keeps
  // the earlier record, the inner one.
  BuiltStandIn* OwnerOf(size_t i) {
    BuiltStandIn* owner = nullptr;
    for (BuiltStandIn& s : stand_ins_)
      if (i >= s.first_reference && i < s.end_reference &&
          (owner == nullptr || s.end_reference - s.first_reference < owner->end_reference - owner->first_reference))
        owner = &s;
    return owner;
  }

  World& world_;
  std::vector<ReadContext::DeferredRef> deferred_;
  std::vector<BuiltStandIn> stand_ins_;
};

void SceneLoader::Load(World& world, const std::string& path) {
  // The scene's own directory is the base for its includes: "scenes" for "scenes/a.json".
  LoadText(world, ReadFile(path), path, fs::path(path).parent_path().string());
}

void SceneLoader::LoadText(World& world, const std::string& text, const std::string& file_name,
                           const std::string& base_dir) {
  SceneBuilder(world).Build(Parse(text, file_name), file_name, base_dir);
}

}  // namespace vellura
