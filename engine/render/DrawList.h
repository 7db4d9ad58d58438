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
// No GL here, so headless tests can check what would be drawn.
#include <cstddef>
#include <memory>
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
  DrawBatch& BatchFor(const BatchKey& key, const std::shared_ptr<Mesh>& mesh);
  void AddLabels(RenderScene& scene);

  std::vector<DrawBatch> batches_;
  std::vector<BatchKey> keys_;  // one per batch
  std::vector<WorldTextVertex> text_;
  std::vector<GlyphQuad> glyph_scratch_;
  DrawPoses poses_;
  Font* font_ = nullptr;
  size_t last_batch_ = 0;
};

}  // namespace vellura
