#include "engine/core/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/JsonReader.h"
#include "engine/core/World.h"

namespace vellura {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;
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
    ++world_.suspended_;
    try {
      BuildList(scene["objects"], nullptr, file, base_dir, 0);
      ResolveReferences();
    } catch (...) {
      --world_.suspended_;
      throw;
    }
    --world_.suspended_;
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
    if (entry.size() != 1 || !entry["include"].is_string())
      throw SceneError(where + "an include is {\"include\": \"file.json\"} alone");
    if (depth >= kMaxIncludeDepth) throw SceneError(where + "includes nested too deeply (a cycle?)");
    const fs::path path = fs::path(base_dir) / entry["include"].get<std::string>();
    const std::string name = path.string();
    const Json included = Parse(ReadFile(name), name);
    const std::string dir = path.parent_path().string();
    if (included.is_array()) {
      BuildList(included, parent, name, dir, depth + 1);
    } else {
      BuildEntry(included, parent, name, dir, depth + 1);
    }
  }

  void BuildObject(const Json& j, GameObject* parent, const std::string& file, const std::string& base_dir, int depth) {
    const std::string parent_path = parent != nullptr ? parent->Path() + "/" : "";
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
      throw SceneError(file + ": " + parent_path + "?: an object needs a \"name\"");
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
    ctx.deferred.clear();
    ctx.where = base;
  }

  void ResolveReferences() {
    for (const auto& d : deferred_) {
      Ref<GameObject> target = world_.Find(d.path);
      if (!target) throw SceneError(d.where + ": reference '" + d.path + "' names nothing");
      try {
        d.bind(target.get());
      } catch (const EngineError& e) {
        throw SceneError(d.where + ": " + e.what());
      }
    }
  }

  World& world_;
  std::vector<ReadContext::DeferredRef> deferred_;
};

void SceneLoader::Load(World& world, const std::string& path) {
  LoadText(world, ReadFile(path), path, fs::path(path).parent_path().string());
}

void SceneLoader::LoadText(World& world, const std::string& text, const std::string& file_name,
                           const std::string& base_dir) {
  SceneBuilder(world).Build(Parse(text, file_name), file_name, base_dir);
}

}  // namespace vellura
