/*
 * Reads the line-point template and its scale from the game's view file and builds a small world
 * around them, in which points can be copied and destroyed in bulk. The constructor finds the
 * template and the current line once and keeps plain pointers to them, which are good only while
 * the world keeps those objects. Destroying ends with a frame, because that is when the objects
 * are freed.
 */
#include "bench/PointScene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"
#include "engine/render/RenderComponents.h"

namespace vellura {

namespace {

using Json = nlohmann::json;

constexpr const char* kViewFile = "gameplay/game_view.json";
constexpr const char* kTemplatePath[] = {"GameView", "DrawLine", "Sources", "LineRed"};

std::filesystem::path DataDir() {
  const char* data = std::getenv("VELLURA_DATA");
  return data != nullptr ? data : "data";
}

// Returns a reference into the parsed document, so the caller must keep that alive. The first
// match wins.
const Json& ChildNamed(const Json& children, const std::string& name, const std::string& file) {
  if (children.is_array())
    for (const Json& c : children)
      if (c.is_object() && c.value("name", "") == name) return c;
  throw std::runtime_error(file + ": no object '" + name + "' on the way to the line-point template");
}

// The template object and the line drawing's point scale, as authored.
struct AuthoredPoint {
  // A copy, so it outlives the document it was read from.
  Json object;
  Vector3 scale;
};

AuthoredPoint ReadAuthoredPoint() {
  const std::string file = (DataDir() / kViewFile).string();
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot be read (run from the repository root or set VELLURA_DATA)");
  // An included file holds one object or a list of them.
  Json view = Json::parse(in, nullptr, false);
  // Parsing runs with exceptions off, so bad JSON arrives here as a discarded value.
  if (view.is_discarded()) throw std::runtime_error(file + ": not valid JSON");
  if (!view.is_array()) view = Json::array({view});
  const Json* node = &ChildNamed(view, kTemplatePath[0], file);
  const Json* draw = nullptr;
  for (size_t i = 1; i < std::size(kTemplatePath); ++i) {
    if (!node->contains("children"))
      throw std::runtime_error(file + ": '" + kTemplatePath[i - 1] + "' has no children");
    node = &ChildNamed(node->at("children"), kTemplatePath[i], file);
    // The scale belongs to DrawLine, two levels above the template, so that node is remembered in
    // passing.
    if (i == 1) draw = node;
  }
  // Stays at 1 when no DrawLine component has a scale_.
  Vector3 scale{1.0f, 1.0f, 1.0f};
  const Json components = draw->value("components", Json::array());
  for (const Json& c : components)
    if (c.value("type", "") == "DrawLine" && c.contains("scale_"))
      scale = {c["scale_"][0].get<float>(), c["scale_"][1].get<float>(), c["scale_"][2].get<float>()};
  return {*node, scale};
}

}  // namespace

PointScene::PointScene() {
  RegisterRenderComponents();
  WorldOptions options;
  options.echo_log = false;
  options.data_dir = DataDir().string();
  world_ = std::make_unique<World>(options);
  // Read once: every benchmark iteration makes a fresh scene.
  static const AuthoredPoint authored = ReadAuthoredPoint();
  scale_ = authored.scale;
  const Json scene = {
      {"objects", Json::array({{{"name", "Sources"}, {"active", false}, {"children", {authored.object}}},
                               {{"name", "Clones"}, {"children", {{{"name", "LineParent"}}}}}})}};
  SceneLoader::LoadText(*world_, scene.dump(), kViewFile, (DataDir() / "gameplay").string());
  point_ = &world_->Child("Sources/LineRed");
  line_ = &world_->Child("Clones/LineParent");
  // Counts the template, the line and their parents, the figure to compare with once points are
  // destroyed.
  setup_objects_ = world_->LiveObjectCount();
}

// Lays rows of 64: i = 130 goes to x = 2, z = 2. Numbering restarts with each call, so a second
// batch lies over the first.
void PointScene::CopyPoints(int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    GameObject& copy = world_->Instantiate(*point_, line_);
    copy.transform().SetPosition({static_cast<float>(i % 64), 0.0f, static_cast<float>(i / 64)});
    copy.transform().SetLocalScale(scale_);
    copy.SetActive(true);
  }
}

// The fixed n and the indexes count on Destroy leaving the child list unchanged; DetachChildren
// empties it afterwards.
void PointScene::DestroyPoints(bool last_to_first) {
  const int n = line_->childCount();
  for (int i = 0; i < n; ++i) world_->Destroy(line_->GetChild(last_to_first ? n - 1 - i : i));
  line_->DetachChildren();
  world_->Frame(1.0 / 60);
}

// Until NewLine is called, line() must not be used and CopyPoints has no line to copy under.
void PointScene::DestroyLine() {
  world_->Destroy(*line_);
  line_ = nullptr;
  world_->Frame(1.0 / 60);
}

// Only repoints line_: an earlier line not yet destroyed would stay under "Clones".
void PointScene::NewLine() { line_ = &world_->CreateObject("LineParent", &world_->Child("Clones")); }

}  // namespace vellura
