#pragma once
// Draws a world with OpenGL ES 3.0 / WebGL 2: each frame the scene is gathered
// once into a DrawList, then every enabled camera (in order of depth) draws it —
// the shadow mask, opaque batches, blended batches, world labels (over all of
// them) — and the 2D
// layer (with the user interface's canvases added to it) goes on top. Each batch
// is one instanced call, and once more into the shadow mask if it casts shadows;
// the 2D layer is one call per run of one texture (the font's atlas or a picture).
//
// Needs a current GL context for its whole life.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace vellura {

class Camera;
class Font;
class GlMesh;
class GlImageTextures;
class GlProgram;
class GlShadowMask;
class Log;
class ScreenDrawList;
class World;
struct CameraView;
struct RenderSettings;

struct RenderStats {
  int drawCalls = 0;
  int cameras = 0;
  size_t instances = 0;
  size_t shadowCasters = 0;
  size_t glyphQuads = 0;   // world labels
  size_t screenQuads = 0;  // the 2D layer
  double gatherMs = 0.0;   // CPU: walking the scene into the draw list
  double submitMs = 0.0;   // CPU: issuing the GL calls (with a software GPU, its work too)
  double uploadMs = 0.0;   // CPU: the part of submitting that sends instances
  size_t uploadedInstances = 0;
};

class GlRenderer {
 public:
  // Throws EngineError when a shader does not build.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws into the bound framebuffer, `width` x `height` pixels.
  void Render(World& world, int width, int height);
  const RenderStats& stats() const { return stats_; }
  const DrawList& drawList() const { return list_; }

  // The bound framebuffer's pixels as RGBA, top row first (as image files store them).
  static std::vector<uint8_t> ReadPixels(int width, int height);

 private:
  struct CachedMesh {
    std::weak_ptr<const Mesh> source;
    uint32_t revision = 0;
    std::unique_ptr<GlMesh> gl;
    bool bad = false;  // reported once, then skipped
  };
  // The instances of each batch, kept from frame to frame: only what the draw list
  // wrote goes up again (a growing line sends its new points only).
  struct InstanceBuffer {
    GLuint buffer = 0;
    size_t capacity = 0;  // instances
  };
  struct Target {
    GLint framebuffer;
    int width;
    int height;
  };

  void UploadInstances();
  // The number of instances sent.
  static size_t Upload(const DrawBatch& batch, InstanceBuffer& gpu);
  void DrawCamera(const CameraView& view, const RenderSettings& settings, const Camera& camera, bool first,
                  const Target& target);
  bool DrawShadowMask(const RenderSettings& settings, const Target& target);
  void DrawBatches(bool transparent);
  void DrawScreenLayer(const ScreenDrawList& layer, const std::string& data_dir, const glm::mat4& pixels);
  void DrawAtlasQuads(const void* vertices, size_t count, size_t stride, int position_size, size_t uv_offset,
                      size_t color_offset, size_t outline_offset, const glm::mat4& transform, GLuint texture,
                      bool picture);
  const GlMesh* MeshFor(const DrawBatch& batch);
  void UpdateAtlas(Font* font);
  void EnsureQuadIndices(size_t quads);
  void DropUnusedMeshes();

  std::unique_ptr<GlProgram> mesh_program_;
  std::unique_ptr<GlProgram> shadow_program_;
  std::unique_ptr<GlProgram> atlas_program_;
  std::unique_ptr<GlShadowMask> shadow_mask_;
  std::unique_ptr<GlImageTextures> images_;
  std::vector<std::unique_ptr<GlMesh>> primitives_;
  std::unordered_map<const Mesh*, CachedMesh> meshes_;
  std::vector<InstanceBuffer> instance_buffers_;  // one per batch
  GLuint quad_vertices_ = 0;                      // streamed atlas quads
  GLuint quad_indices_ = 0;
  GLuint atlas_vao_ = 0;
  GLuint atlas_texture_ = 0;
  size_t quad_index_capacity_ = 0;
  const Font* atlas_font_ = nullptr;
  uint32_t atlas_revision_ = 0;
  bool atlas_overflow_reported_ = false;
  bool shadows_broken_ = false;  // the mask could not be made: reported once, drawn without
  Log* log_ = nullptr;           // of the world being drawn
  glm::mat4 view_projection_{1.0f};
  DrawList list_;
  RenderStats stats_;
};

}  // namespace vellura
