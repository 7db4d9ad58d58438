#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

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
  for (DrawBatch& b : batches_) {
    b.instances.clear();
    b.changedBegin = b.changedEnd = 0;
  }
  text_.clear();
  font_ = nullptr;
  last_batch_ = 0;
  placed_.clear();
  groups_.clear();
  group_of_.clear();
  seen_ = {};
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

DrawList::Seen DrawList::SeenOf(RenderScene& scene) {
  return {scene.serial(), scene.removalCount(), scene.world().reparentCount()};
}

void DrawList::Build(RenderScene& scene) {
  poses_.Begin(&scene.world().Get<MotionBlend>());
  text_.clear();
  font_ = nullptr;
  for (DrawBatch& b : batches_) b.changedBegin = b.changedEnd = 0;
  if (!Keep(scene)) GatherAll(scene);
  seen_ = SeenOf(scene);
  AddLabels(scene);
}

// Since the last Build the render scene's list may only have grown, and no object
// may have changed parent: then the new renderers go at the ends of their batches
// and each group is checked for change.
bool DrawList::Keep(RenderScene& scene) {
  if (!(SeenOf(scene) == seen_)) return false;
  const std::vector<MeshRenderer*>& renderers = scene.renderers();
  if (renderers.size() < placed_.size()) return false;
  if (!placed_.empty() && renderers[placed_.size() - 1] != placed_.back().renderer) return false;
  for (size_t slot = placed_.size(); slot < renderers.size(); ++slot) renderers[slot]->gameObject().MarkDrawKept();
  for (auto slot = static_cast<uint32_t>(placed_.size()); slot < renderers.size(); ++slot)
    if (!Place(scene, slot, false)) return false;
  for (Group& g : groups_)
    if (!Refresh(g)) return false;
  return true;
}

void DrawList::GatherAll(RenderScene& scene) {
  Clear();
  const auto count = static_cast<uint32_t>(scene.renderers().size());
  // Every renderer's object is kept before any is placed, so a child placed ahead
  // of its parent finds the same group root as its parent does.
  for (MeshRenderer* renderer : scene.renderers()) renderer->gameObject().MarkDrawKept();
  for (uint32_t slot = 0; slot < count; ++slot) Place(scene, slot, true);
  for (DrawBatch& b : batches_) {
    b.changedBegin = 0;
    b.changedEnd = b.instances.size();
  }
}

DrawList::Group& DrawList::GroupOf(GameObject* parent) {
  auto [it, added] = group_of_.try_emplace(parent, static_cast<uint32_t>(groups_.size()));
  if (added) {
    Group& g = groups_.emplace_back();
    g.parent = parent;
    g.revision = parent != nullptr ? parent->childRevision() : 0;
    g.moving = parent == nullptr;
  }
  return groups_[it->second];
}

GameObject* DrawList::GroupRootOf(GameObject& object) {
  GameObject* root = object.parent();
  while (root != nullptr && root->drawKept()) root = root->parent();
  return root;
}

namespace {

// Drawn afresh every frame: the blend moves it between fixed steps, or its mesh
// may change without a word.
bool GatheredEveryFrame(MeshRenderer& renderer) {
  if (MotionBlend::MovesInFixedStep(renderer.gameObject())) return true;
  MeshFilter* filter = renderer.filter();
  return filter != nullptr && filter->sharedMesh() != nullptr;
}

}  // namespace

// The renderer at `slot` goes at the end of its batches; false when that would
// need a batch that is not there yet and `may_add_batch` is false.
bool DrawList::Place(RenderScene& scene, uint32_t slot, bool may_add_batch) {
  MeshRenderer& renderer = *scene.renderers()[slot];
  GameObject& object = renderer.gameObject();
  Shapes shapes;
  Placed placed{&renderer, {}};
  const bool drawn = Gather(renderer, shapes);
  if (drawn && !may_add_batch)
    for (const Shape& shape : shapes)
      if (shape.drawn && std::find(keys_.begin(), keys_.end(), shape.key) == keys_.end()) return false;
  for (size_t k = 0; k < kShapes; ++k) {
    if (!shapes[k].drawn) continue;
    DrawBatch& batch = BatchFor(shapes[k].key, renderer.filter()->sharedMesh());
    placed.shapes[k] = {static_cast<uint32_t>(last_batch_), static_cast<uint32_t>(batch.instances.size())};
    batch.instances.push_back(shapes[k].instance);
    MarkChanged(batch, placed.shapes[k].index);
  }
  object.MarkDrawKept();
  Group& group = GroupOf(GroupRootOf(object));
  group.slots.push_back(slot);
  group.moving = group.moving || GatheredEveryFrame(renderer);
  if (drawn && !group.drawn) {
    group.drawn = true;
    if (group.parent != nullptr) group.world = poses_.ParentOf(*group.parent).world;  // worked out for the instance
  }
  placed_.push_back(placed);
  return true;
}

// A still group is left as it is; false when a renderer in it changed batch.
bool DrawList::Refresh(Group& group) {
  if (!group.moving && group.revision == group.parent->childRevision()) {
    if (!group.drawn) return true;
    const DrawPoses::Parent& pose = poses_.ParentOf(*group.parent);
    if (!pose.moves && pose.world == group.world) return true;
  }
  return Regroup(group);
}

bool DrawList::Regroup(Group& group) {
  group.moving = group.parent == nullptr;
  group.drawn = false;
  for (const uint32_t slot : group.slots) {
    const Placed& placed = placed_[slot];
    Shapes shapes;
    group.drawn = Gather(*placed.renderer, shapes) || group.drawn;
    group.moving = group.moving || GatheredEveryFrame(*placed.renderer);
    for (size_t k = 0; k < kShapes; ++k) {
      const Shape& shape = shapes[k];
      const Drawn& at = placed.shapes[k];
      if (!shape.drawn && at.batch == kNotDrawn) continue;
      if (!shape.drawn || at.batch == kNotDrawn || !(keys_[at.batch] == shape.key)) return false;
      DrawBatch& batch = batches_[at.batch];
      MeshInstance& kept = batch.instances[at.index];
      if (std::memcmp(&kept, &shape.instance, sizeof shape.instance) == 0) continue;
      kept = shape.instance;
      MarkChanged(batch, at.index);
    }
  }
  if (group.parent != nullptr) {
    group.revision = group.parent->childRevision();
    if (group.drawn) group.world = poses_.ParentOf(*group.parent).world;
  }
  return true;
}

bool DrawList::Gather(MeshRenderer& renderer, Shapes& shapes) {
  MeshFilter* filter = renderer.filter();
  if (filter == nullptr) return false;
  const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
  const PrimitiveType primitive = mesh ? PrimitiveType::kNone : filter->primitive();
  if (!mesh && primitive == PrimitiveType::kNone) return false;
  if (mesh && mesh->triangles.empty()) return false;
  const Color& color = renderer.color();
  const Outline& outline = renderer.outline();
  const bool rim = outline.shown();
  if (color.a <= 0.0f && !rim) return false;
  const glm::mat4 model = poses_.WorldMatrix(renderer.gameObject());
  if (color.a > 0.0f) {
    shapes[0].key = {primitive, mesh.get(), renderer.lit(), color.a < 1.0f, renderer.shadow(), renderer.pattern()};
    shapes[0].instance = {model, color};
    shapes[0].drawn = true;
  }
  if (rim) {
    const Color& rim_color = outline.look().color;
    shapes[1].key = {primitive, mesh.get(), false, rim_color.a < 1.0f, false, SurfacePattern::kNone};
    shapes[1].instance = {model * outline.local(), rim_color};
    shapes[1].drawn = true;
  }
  return true;
}

void DrawList::MarkChanged(DrawBatch& batch, size_t index) {
  if (batch.changedBegin == batch.changedEnd) {
    batch.changedBegin = index;
    batch.changedEnd = index + 1;
    return;
  }
  batch.changedBegin = std::min(batch.changedBegin, index);
  batch.changedEnd = std::max(batch.changedEnd, index + 1);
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
