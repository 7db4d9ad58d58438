#pragma once
// One frame of the 3D scene as flat arrays, gathered in one pass over the enabled
// renderers and labels: mesh instances grouped into batches by (mesh, material)
// and the glyph quads of the world-space labels. A backend draws a batch with one
// instanced call, so the number of draw calls follows the kinds of mesh and
// material in the scene, not the number of objects. Batches of renderers that
// cast shadows are drawn once more, flattened onto the ground along the light.
//
// World matrices come from DrawPoses: what the fixed step moves is drawn between
// its last two poses (MotionBlend).
//
// A frame gathers only what changed. The renderers under one group root are kept
// from the last frame while the root's world matrix and its childRevision stay the
// same. A renderer's group root is its nearest ancestor that holds no renderer:
// the points of a line and their outline dots all hang from the line's parent, so
// a still line is one group however many points it has (GameObject::NoteDrawnChange
// counts a change anywhere in it up to that root). Renderers that came since are added at the end of
// their batches, which stay in the order of the render scene's list. Anything
// else (a renderer left, an object changed parent, a renderer changed batch) and
// the list is gathered afresh, as the first time. Each batch says which of its
// instances this gathering wrote, so a backend uploads only those.
//
// A renderer with a rim (Outline) adds a second instance, right after its own, in
// the rim's batch.
//
// No GL here, so headless tests can check what would be drawn.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawPoses.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/SurfacePattern.h"

namespace vellura {

class GameObject;
class MeshRenderer;
class RenderScene;

struct MeshInstance {
  glm::mat4 model;  // local to world
  Color color;
};

struct DrawBatch {
  PrimitiveType primitive = PrimitiveType::kNone;
  std::shared_ptr<const Mesh> mesh;  // a run-time mesh; then `primitive` is kNone
  bool lit = true;
  bool transparent = false;  // some instance has alpha below 1: drawn blended, after the opaque ones
  bool castsShadow = false;
  SurfacePattern pattern = SurfacePattern::kNone;
  std::vector<MeshInstance> instances;
  // Instances [changedBegin, changedEnd) were written by the last Build; the rest
  // are as the Build before left them.
  size_t changedBegin = 0;
  size_t changedEnd = 0;
};

// World-space labels come as quads: four vertices per glyph, counter-clockwise
// from the bottom-left as seen by a camera looking along the label's +z.
struct WorldTextVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
  Color outline;  // alpha 0: none
};

class DrawList {
 public:
  void Build(RenderScene& scene);
  void Clear();

  const std::vector<DrawBatch>& batches() const { return batches_; }
  const std::vector<WorldTextVertex>& textVertices() const { return text_; }
  // The font the text vertices' atlas coordinates refer to; null without text.
  Font* font() const { return font_; }
  size_t instanceCount() const;
  // The groups a frame checks one by one: a still line is one, whatever its length.
  size_t groupCount() const { return groups_.size(); }
  size_t shadowCasterCount() const;

 private:
  struct BatchKey {
    PrimitiveType primitive;
    const Mesh* mesh;
    bool lit;
    bool transparent;
    bool castsShadow;
    SurfacePattern pattern;
    bool operator==(const BatchKey&) const = default;
  };
  static constexpr uint32_t kNotDrawn = UINT32_MAX;
  // What one renderer draws: its shape, then its rim (Outline).
  static constexpr size_t kShapes = 2;
  struct Shape {
    BatchKey key;
    MeshInstance instance;
    bool drawn = false;
  };
  using Shapes = std::array<Shape, kShapes>;
  struct Drawn {
    uint32_t batch = kNotDrawn;  // kNotDrawn: nothing to show
    uint32_t index = 0;
  };
  // Where the renderer at the same place in the render scene's list is drawn.
  struct Placed {
    MeshRenderer* renderer;
    std::array<Drawn, kShapes> shapes;
  };
  // The renderers sharing a group root (null: root objects), as last gathered.
  struct Group {
    GameObject* parent = nullptr;
    glm::mat4 world{1.0f};  // the parent's, when `drawn`
    uint32_t revision = 0;
    bool drawn = false;   // some renderer in it shows
    bool moving = false;  // gathered every frame: it moves with the fixed step or has a run-time mesh
    std::vector<uint32_t> slots;
  };
  struct Seen {
    uint64_t scene = 0;  // its serial
    uint64_t removals = 0;
    uint64_t reparents = 0;
    bool operator==(const Seen&) const = default;
  };

  DrawBatch& BatchFor(const BatchKey& key, const std::shared_ptr<Mesh>& mesh);
  static Seen SeenOf(RenderScene& scene);
  bool Keep(RenderScene& scene);
  void GatherAll(RenderScene& scene);
  bool Place(RenderScene& scene, uint32_t slot, bool may_add_batch);
  bool Refresh(Group& group);
  bool Regroup(Group& group);
  // False when the renderer shows nothing at all.
  bool Gather(MeshRenderer& renderer, Shapes& shapes);
  Group& GroupOf(GameObject* parent);
  static GameObject* GroupRootOf(GameObject& object);
  static void MarkChanged(DrawBatch& batch, size_t index);
  void AddLabels(RenderScene& scene);

  std::vector<Placed> placed_;
  std::vector<Group> groups_;
  std::unordered_map<const GameObject*, uint32_t> group_of_;
  Seen seen_;
  std::vector<DrawBatch> batches_;
  std::vector<BatchKey> keys_;  // one per batch
  std::vector<WorldTextVertex> text_;
  std::vector<GlyphQuad> glyph_scratch_;
  DrawPoses poses_;
  Font* font_ = nullptr;
  size_t last_batch_ = 0;
};

}  // namespace vellura
