#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"

namespace vellura {

namespace {

// A shadow fades as its object rises: at this height it has half its strength.
constexpr float kShadowHalfHeight = 6.0f;
constexpr float kShadowSpread = 1.15f;  // a shadow is a little wider than its object
constexpr float kLowestLight = 0.2f;    // the least downward slope that still casts sideways

}  // namespace

void DrawList::Clear() {
  // Batches of the primitives keep their storage from frame to frame; those of
  // run-time meshes go, so a mesh nobody shows is released.
  std::erase_if(batches_, [](const DrawBatch& b) { return b.mesh != nullptr; });
  for (DrawBatch& b : batches_) b.instances.clear();
  shadows_.clear();
  text_.clear();
  font_ = nullptr;
  last_batch_ = 0;
}

size_t DrawList::instanceCount() const {
  size_t n = 0;
  for (const DrawBatch& b : batches_) n += b.instances.size();
  return n;
}

DrawBatch& DrawList::BatchFor(const BatchKey& key, const std::shared_ptr<Mesh>& mesh) {
  auto matches = [&key](const DrawBatch& b) {
    return b.primitive == key.primitive && b.mesh.get() == key.mesh && b.lit == key.lit &&
           b.transparent == key.transparent;
  };
  // Neighbouring renderers mostly share a batch (the points of one line).
  if (last_batch_ < batches_.size() && matches(batches_[last_batch_])) return batches_[last_batch_];
  auto it = std::find_if(batches_.begin(), batches_.end(), matches);
  if (it == batches_.end()) {
    DrawBatch b;
    b.primitive = key.primitive;
    b.mesh = mesh;
    b.lit = key.lit;
    b.transparent = key.transparent;
    batches_.push_back(std::move(b));
    it = batches_.end() - 1;
  }
  last_batch_ = static_cast<size_t>(it - batches_.begin());
  return *it;
}

void DrawList::AddShadow(const glm::mat4& model, const RenderSettings& settings) {
  const Vector3 centre(model[3]);
  const float height = centre.y - settings.shadowPlaneY;
  if (height < 0.0f) return;  // below the ground: nothing to fall on
  // Cast along the light; a light nearly level with the ground casts straight down
  // rather than across the whole stage.
  const Vector3 light = vec::Normalized(settings.lightDirection);
  const float reach = light.y < -kLowestLight ? height / -light.y : 0.0f;
  const Vector3 ground{centre.x + light.x * reach, settings.shadowPlaneY, centre.z + light.z * reach};
  const float extent = std::max(glm::length(Vector3(model[0])), glm::length(Vector3(model[2])));
  const float fade = kShadowHalfHeight / (kShadowHalfHeight + height);
  shadows_.push_back({ground, 0.5f * extent * kShadowSpread, settings.shadowAlpha * fade});
}

void DrawList::Build(RenderScene& scene) {
  Clear();
  const RenderSettings& settings = scene.settings();
  for (MeshRenderer* renderer : scene.renderers()) {
    MeshFilter* filter = renderer->filter();
    if (filter == nullptr) continue;
    const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
    const PrimitiveType primitive = mesh ? PrimitiveType::kNone : filter->primitive();
    if (!mesh && primitive == PrimitiveType::kNone) continue;
    if (mesh && mesh->triangles.empty()) continue;
    const Color& color = renderer->color();
    if (color.a <= 0.0f) continue;
    const BatchKey key{primitive, mesh.get(), renderer->lit(), color.a < 1.0f};
    const glm::mat4 model = renderer->transform().localToWorldMatrix();
    BatchFor(key, mesh).instances.push_back({model, color});
    if (renderer->shadow()) AddShadow(model, settings);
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
    const glm::mat4 model = label->transform().localToWorldMatrix();
    auto at = [&model](float x, float y) { return Vector3(model * glm::vec4(x, y, 0.0f, 1.0f)); };
    const Color& color = label->color();
    for (const GlyphQuad& q : quads)
      for (const GlyphCorner& c : q.Corners()) text_.push_back({at(c.position.x, c.position.y), c.uv, color});
  }
}

}  // namespace vellura
