/*
 * Holds a world's lists of enabled renderers, cameras and texts, along with its render settings
 * and default font. The lists hold plain pointers and own nothing, so components must be removed
 * before they die. Settings and font are fetched on first use and at most once, with failures
 * logged rather than thrown.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <atomic>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace vellura {

namespace {

template <class T>
void Erase(std::vector<T*>& list, T& item) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

RenderScene::RenderScene(World& world) : WorldService(world) {
  // Shared by all worlds and counted atomically, so each scene in the process gets its own serial,
  // starting at 1.
  static std::atomic<uint64_t> made{0};
  serial_ = ++made;
}

RenderScene::~RenderScene() = default;

const RenderSettings& RenderScene::settings() {
  if (settings_read_) return settings_;
  // Set before reading, so bad settings are logged once and not on every call.
  settings_read_ = true;
  const nlohmann::json& all = world().settings();
  auto it = all.find("render");
  if (it == all.end()) return settings_;
  // Read into a separate object, so an error halfway leaves settings_ as it was.
  RenderSettings read;
  ReadContext ctx;
  ctx.where = "settings.render";
  try {
    ReadField(*it, read, ctx);
    settings_ = read;
  } catch (const EngineError& e) {
    world().log().Error(std::string("render settings ignored: ") + e.what());
  }
  return settings_;
}

void RenderScene::SetSettings(const RenderSettings& settings) {
  settings_ = settings;
  // Keeps a later settings() call from replacing these with the world's own.
  settings_read_ = true;
}

Font* RenderScene::DefaultFont() {
  if (!font_tried_) {
    font_tried_ = true;
    const std::string path = world().options().data_dir + "/fonts/VelluraSans.ttf";
    try {
      font_ = Font::Load(path);
    } catch (const EngineError& e) {
      world().log().Error(std::string("text will not show: ") + e.what());
    }
  }
  // Null when loading failed, so callers must check.
  return font_.get();
}

void RenderScene::AddCamera(Camera& camera) { cameras_.push_back(&camera); }

void RenderScene::RemoveCamera(Camera& camera) { Erase(cameras_, camera); }

// Renderers come and go by the thousand (line points), so they swap out in O(1).
void RenderScene::AddRenderer(MeshRenderer& renderer) {
  renderer.slot_ = static_cast<uint32_t>(renderers_.size());
  renderers_.push_back(&renderer);
}

void RenderScene::RemoveRenderer(MeshRenderer& renderer) {
  const uint32_t slot = renderer.slot_;
  // A renderer that is not listed may still carry an old or default slot, so the pointer has to
  // match too.
  if (slot >= renderers_.size() || renderers_[slot] != &renderer) return;
  // The last renderer fills the gap: removing A from A, B, C leaves C, B, with C's slot now 0.
  // List order is therefore not kept.
  renderers_[slot] = renderers_.back();
  renderers_[slot]->slot_ = slot;
  renderers_.pop_back();
  ++removals_;
}

void RenderScene::AddText(TextMesh& text) { texts_.push_back(&text); }

void RenderScene::RemoveText(TextMesh& text) { Erase(texts_, text); }

}  // namespace vellura
