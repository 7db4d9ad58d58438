#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlend.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"

namespace vellura {

void DrawList::Clear() {
  // Batches of the primitives keep their storage from frame to frame; those of
  // run-time meshes go, so a mesh nobody shows is released.
  for (size_t i = batches_.size(); i-- > 0;) {
    if (batches_[i].mesh == nullptr) continue;
    batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(i));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (DrawBatch& b : batches_) b.instances.clear();
  text_.clear();
  font_ = nullptr;
  last_batch_ = 0;
}

size_t DrawList::instanceCount() const {
  size_t n = 0;
  for (const DrawBatch& b : batches_) n += b.instances.size();
  return n;
}

size_t DrawList::shadowCasterCount() const {
  size_t n = 0;
  for (const DrawBatch& b : batches_) n += b.castsShadow ? b.instances.size() : 0;
  return n;
}

DrawBatch& DrawList::BatchFor(const BatchKey& key, const std::shared_ptr<Mesh>& mesh) {
  // Neighbouring renderers mostly share a batch (the points of one line).
  if (last_batch_ < keys_.size() && keys_[last_batch_] == key) return batches_[last_batch_];
  auto it = std::find(keys_.begin(), keys_.end(), key);
  if (it == keys_.end()) {
    DrawBatch b;
    b.primitive = key.primitive;
    b.mesh = mesh;
    b.lit = key.lit;
    b.transparent = key.transparent;
    b.castsShadow = key.castsShadow;
    b.pattern = key.pattern;
    batches_.push_back(std::move(b));
    keys_.push_back(key);
    it = keys_.end() - 1;
  }
  last_batch_ = static_cast<size_t>(it - keys_.begin());
  return batches_[last_batch_];
}

void DrawList::Build(RenderScene& scene) {
  Clear();
  poses_.Begin(&scene.world().Get<MotionBlend>());
  for (MeshRenderer* renderer : scene.renderers()) {
    MeshFilter* filter = renderer->filter();
    if (filter == nullptr) continue;
    const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
    const PrimitiveType primitive = mesh ? PrimitiveType::kNone : filter->primitive();
    if (!mesh && primitive == PrimitiveType::kNone) continue;
    if (mesh && mesh->triangles.empty()) continue;
    const Color& color = renderer->color();
    if (color.a <= 0.0f) continue;
    const BatchKey key{primitive, mesh.get(), renderer->lit(), color.a < 1.0f, renderer->shadow(), renderer->pattern()};
    BatchFor(key, mesh).instances.push_back({poses_.WorldMatrix(renderer->gameObject()), color});
  }
  AddLabels(scene);
}

void DrawList::AddLabels(RenderScene& scene) {
  if (scene.texts().empty()) return;
  Font* font = scene.DefaultFont();
  if (font == nullptr) return;
  font_ = font;
  for (TextMesh* label : scene.texts()) {
    if (label->text().empty() || label->color().a <= 0.0f) continue;
    std::vector<GlyphQuad>& quads = glyph_scratch_;
    quads.clear();
    font->Layout(label->text(), label->size(), {0.0f, 0.0f}, label->anchor(), quads);
    const glm::mat4 model = poses_.WorldMatrix(label->gameObject());
    auto at = [&model](float x, float y) { return Vector3(model * glm::vec4(x, y, 0.0f, 1.0f)); };
    const Color& color = label->color();
    // Without an outline the ring takes the letters' colour, so their smoothed edge stays clean.
    const Color outline = label->outline().a > 0.0f ? label->outline() : Color{color.r, color.g, color.b, 0.0f};
    for (const GlyphQuad& q : quads)
      for (const GlyphCorner& c : q.Corners()) text_.push_back({at(c.position.x, c.position.y), c.uv, color, outline});
  }
}

}  // namespace vellura
