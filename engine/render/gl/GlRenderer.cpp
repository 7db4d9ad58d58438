/*
 * Draws a world into the framebuffer that is bound when Render is called. A frame first gathers
 * the user interface into the 2D layer and the scene into list_, then uploads changed instances
 * and the glyph atlas, then draws the cameras by depth and the 2D layer on top. For each camera
 * come the shadow mask, the opaque batches, the blended batches and the labels, all reading the
 * instance buffers filled once per frame. Batch i uses instance_buffers_[i], so the upload must
 * come before any pass.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Error.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshCheck.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/gl/GlImageTextures.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlShadowMask.h"
#include "engine/ui/UiDrawItem.h"

namespace vellura {

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr float kLowestLight = 0.2f;           // the least downward slope that still casts sideways
constexpr float kShadowReceiverHeight = 0.2f;  // above the ground: what shadows fall on

// Closed shapes hide their back faces; flat ones show both sides.
bool CullsBackFaces(const DrawBatch& batch) {
  // A type not listed counts as flat, so a new closed primitive shows both sides until it is added
  // here.
  switch (batch.primitive) {
    case PrimitiveType::kBox:
    case PrimitiveType::kSphere:
    case PrimitiveType::kCylinder:
    case PrimitiveType::kCapsule:
    case PrimitiveType::kCone:
    case PrimitiveType::kCrown:
    case PrimitiveType::kDot: return true;
    default: return false;
  }
}

void SetColor3(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// The canvases go on top of whatever else this frame put on the 2D layer.
// Images show their picture tinted by their colour, or a quad in their colour
// without one; text gets the scene's outline, so it reads over the scene as well
// as on a panel.
void AddUserInterface(World& world, ScreenDrawList& layer, const Color& outline) {
  for (const UiDrawItem& item : CollectUiDrawItems(world)) {
    if (item.kind == UiDrawKind::kText) {
      // The ring fades with its text: an outline alpha of 0.3 on text at alpha 0.5 gives 0.15.
      const Color ring{outline.r, outline.g, outline.b, outline.a * item.color.a};
      layer.AddText(item.text, item.rect, item.fontSize, item.color, item.alignment, ring);
    } else if (!item.sprite.empty()) {
      layer.AddImage(item.rect, item.color, item.sprite);
    } else {
      layer.AddQuad(item.rect, item.color);
    }
  }
}

}  // namespace

// Needs a current GL context from the initialiser list on, since the programs and the white
// texture are made there. A shader that does not build throws out of the constructor.
GlRenderer::GlRenderer()
    : mesh_program_(std::make_unique<GlProgram>("mesh", shaders::kMeshVertex, shaders::kMeshFragment)),
      shadow_program_(std::make_unique<GlProgram>("shadow", shaders::kShadowVertex, shaders::kShadowFragment)),
      atlas_program_(std::make_unique<GlProgram>("atlas", shaders::kAtlasVertex, shaders::kAtlasFragment)),
      shadow_mask_(std::make_unique<GlShadowMask>()),
      images_(std::make_unique<GlImageTextures>()) {
  for (int i = 0; i < kPrimitiveTypeCount; ++i) {
    const Mesh& mesh = PrimitiveMesh(static_cast<PrimitiveType>(i));
    if (mesh.triangles.empty()) {
      // The null entry keeps primitives_ indexed by PrimitiveType; MeshFor returns it and the
      // batch is skipped.
      primitives_.push_back(nullptr);
      continue;
    }
    primitives_.push_back(std::make_unique<GlMesh>());
    primitives_.back()->Upload(mesh);
  }
  glGenBuffers(1, &quad_vertices_);
  glGenBuffers(1, &quad_indices_);

  glGenVertexArrays(1, &atlas_vao_);
  glBindVertexArray(atlas_vao_);
  // Stored in atlas_vao_: EnsureQuadIndices and DrawAtlasQuads reach the index buffer just by
  // binding the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad_indices_);
  glEnableVertexAttribArray(shaders::kPosition);
  glEnableVertexAttribArray(shaders::kUv);
  glEnableVertexAttribArray(shaders::kColor);
  glEnableVertexAttribArray(shaders::kOutline);
  glBindVertexArray(0);

  // Until a font arrives the atlas is one solid texel, so untextured quads still show.
  const uint8_t solid = 255;
  glGenTextures(1, &atlas_texture_);
  glBindTexture(GL_TEXTURE_2D, atlas_texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &solid);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlRenderer::~GlRenderer() {
  // Only the plain GL names are deleted by hand; the programs, shadow mask and pictures are held
  // by smart pointers and release their own.
  const GLuint buffers[] = {quad_vertices_, quad_indices_};
  glDeleteBuffers(2, buffers);
  for (const InstanceBuffer& b : instance_buffers_) glDeleteBuffers(1, &b.buffer);
  glDeleteVertexArrays(1, &atlas_vao_);
  glDeleteTextures(1, &atlas_texture_);
}

// The caller binds the target first; width and height are its size in pixels.
void GlRenderer::Render(World& world, int width, int height) {
  const Clock::time_point start = Clock::now();
  // Set before any pass runs: they report through log_, and DrawScreenLayer dereferences it.
  log_ = &world.log();
  RenderScene& scene = world.Get<RenderScene>();
  const RenderSettings& settings = scene.settings();
  ScreenDrawList& layer = world.Get<ScreenDrawList>();
  // Recording starts switched off, and the layer drops what is added while it is, so this must
  // precede AddUserInterface.
  layer.SetRecording(true);
  AddUserInterface(world, layer, settings.textOutline);
  list_.Build(scene);
  // Cleared before the uploads and draws, which add to these counters as they go.
  stats_ = {};
  stats_.gatherMs = MillisecondsSince(start);
  const Clock::time_point submit = Clock::now();

  stats_.instances = list_.instanceCount();
  stats_.shadowCasters = list_.shadowCasterCount();
  stats_.glyphQuads = list_.textVertices().size() / 4;
  stats_.screenQuads = layer.vertices().size() / 4;
  const Clock::time_point upload = Clock::now();
  UploadInstances();
  stats_.uploadMs = MillisecondsSince(upload);
  // Comes after both text layouts, which may have put new glyphs into the atlas. There is one
  // atlas texture for labels and the 2D layer; the layer's font is used only when list_ has none.
  UpdateAtlas(list_.font() != nullptr ? list_.font() : layer.font());

  Target target{0, width, height};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target.framebuffer);  // the shadow mask binds its own
  glViewport(0, 0, width, height);
  // Sorted as a copy, so the scene's own list stays in the order of enabling. The stable sort
  // keeps that order among equal depths: depths 1, 0, 1 draw as second, first, third.
  std::vector<Camera*> cameras = scene.cameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  if (cameras.empty()) {
    // glClear leaves the depth buffer as it is while depth writes are off. Without a camera this
    // is the only clear of the frame.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = 0; i < cameras.size(); ++i) {
    // The view is given the target's size before DrawCamera asks it for the projection matrix.
    CameraView view = cameras[i]->View();
    view.screenWidth = static_cast<float>(width);
    view.screenHeight = static_cast<float>(height);
    DrawCamera(view, settings, *cameras[i], i == 0, target);
  }
  stats_.cameras = static_cast<int>(cameras.size());

  glDisable(GL_DEPTH_TEST);
  // One unit is one pixel with the origin at the bottom-left, as in ScreenVertex: in a target 800
  // wide, x = 400 lands at clip position 0, the centre.
  const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  DrawScreenLayer(layer, world.options().data_dir, pixels);
  DropUnusedMeshes();
  stats_.submitMs = MillisecondsSince(submit);
}

// Once per frame, before the cameras draw.
void GlRenderer::UploadInstances() {
  const std::vector<DrawBatch>& batches = list_.batches();
  // Buffers are added but not removed here: when there are fewer batches, the spare ones wait for
  // a later frame.
  while (instance_buffers_.size() < batches.size()) {
    InstanceBuffer b;
    glGenBuffers(1, &b.buffer);
    instance_buffers_.push_back(b);
  }
  for (size_t i = 0; i < batches.size(); ++i) stats_.uploadedInstances += Upload(batches[i], instance_buffers_[i]);
}

// A buffer that has to grow takes half as much again as it needs, or twice what
// it had: a line drawn point by point moves its instances only now and then.
size_t GlRenderer::Upload(const DrawBatch& batch, InstanceBuffer& gpu) {
  const std::vector<MeshInstance>& instances = batch.instances;
  // Instances outside this range are taken to be in the buffer already from an earlier upload.
  size_t begin = batch.changedBegin, end = batch.changedEnd;
  glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
  if (instances.size() > gpu.capacity) {
    // With a capacity of 64, 65 instances give max(97, 128, 64) = 128, while 100 instances give
    // max(150, 128, 64) = 150.
    gpu.capacity = std::max({instances.size() + instances.size() / 2, gpu.capacity * 2, size_t{64}});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.capacity * sizeof(MeshInstance)), nullptr,
                 GL_DYNAMIC_DRAW);
    // glBufferData with null drops the old contents, so everything has to be sent again, not just
    // the changed range.
    begin = 0;
    end = instances.size();
  }
  // Covers an unchanged batch as well as an empty one, for which &instances[begin] would not be
  // valid.
  if (end <= begin) return 0;
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(begin * sizeof(MeshInstance)),
                  static_cast<GLsizeiptr>((end - begin) * sizeof(MeshInstance)), &instances[begin]);
  return end - begin;
}

void GlRenderer::DrawCamera(const CameraView& view, const RenderSettings& settings, const Camera& camera, bool first,
                            const Target& target) {
  // Stored in a member because DrawShadowMask on the next line reads it too; the mask is made anew
  // for each camera's view.
  view_projection_ = view.ProjectionMatrix() * view.ViewMatrix();
  const bool shadows = DrawShadowMask(settings, target);

  glDepthMask(GL_TRUE);
  if (first) {
    const Color& bg = camera.backgroundColor();
    // The background's own alpha is ignored, so the image starts out opaque.
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);  // a later camera draws over the earlier ones
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the mesh rule: cross(b - a, c - a) points out, which is clockwise on screen

  mesh_program_->Use();
  glUniformMatrix4fv(mesh_program_->Uniform("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection_));
  // The setting says which way the light travels, the program wants the way back to it: the
  // default (0.3, -1, -0.22) becomes about (-0.28, 0.94, 0.21).
  const Vector3 to_light = -vec::Normalized(settings.lightDirection);
  glUniform3f(mesh_program_->Uniform("u_to_light"), to_light.x, to_light.y, to_light.z);
  SetColor3(mesh_program_->Uniform("u_light_color"), settings.lightColor);
  SetColor3(mesh_program_->Uniform("u_ambient"), settings.ambientColor);
  glActiveTexture(GL_TEXTURE0 + shaders::kShadowMaskUnit);
  glBindTexture(GL_TEXTURE_2D, shadow_mask_->texture());
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(mesh_program_->Uniform("u_shadow_mask"), shaders::kShadowMaskUnit);
  // Scales a pixel position to the range 0 to 1: in a target 800 wide, pixel 400 gives 400 / 800 =
  // 0.5, whatever size the mask has.
  glUniform2f(mesh_program_->Uniform("u_pixel_to_mask"), 1.0f / static_cast<float>(target.width),
              1.0f / static_cast<float>(target.height));
  // When DrawShadowMask returned false the mask has no fresh content, so the strength is set to 0.
  glUniform1f(mesh_program_->Uniform("u_shadow_alpha"), shadows ? settings.shadowAlpha : 0.0f);
  // With the default plane at 0 this is 0.2, the upper limit for surfaces that take shadows.
  glUniform1f(mesh_program_->Uniform("u_shadow_top"), settings.shadowPlaneY + kShadowReceiverHeight);
  glDisable(GL_BLEND);
  // Opaque batches fill the depth buffer first, so the blended ones drawn later are hidden where
  // something solid is in front.
  DrawBatches(false);

  // Everything after the opaque pass is blended and leaves the depth buffer alone.
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque image stays opaque: alpha 0.5 over 1 gives 0.5 + 1
  // * 0.5 = 1, while the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawBatches(true);
  // Labels are for reading: a tower between a person and the camera must not hide
  // the person's call for help.
  glDisable(GL_DEPTH_TEST);
  const std::vector<WorldTextVertex>& text = list_.textVertices();
  DrawAtlasQuads(text.data(), text.size(), sizeof(WorldTextVertex), 3, offsetof(WorldTextVertex, uv),
                 offsetof(WorldTextVertex, color), offsetof(WorldTextVertex, outline), view_projection_, atlas_texture_,
                 false);
  // Depth writes go back on, since a later clear of the depth buffer depends on them.
  glDepthMask(GL_TRUE);
}

// Leaves the target bound again with its viewport; false when nothing casts a
// shadow this frame (or the mask cannot be made here).
bool GlRenderer::DrawShadowMask(const RenderSettings& settings, const Target& target) {
  // shadows_broken_ stays set after a failure, so the mask is not tried again and the error is
  // logged once.
  if (shadows_broken_ || settings.shadowAlpha <= 0.0f || list_.shadowCasterCount() == 0) return false;
  try {
    shadow_mask_->BeginFor(target.width, target.height);
  } catch (const EngineError& e) {
    shadows_broken_ = true;
    if (log_ != nullptr) log_->Error(std::string(e.what()) + ": drawing without shadows");
    // BeginFor may have changed the binding before it threw, so the target is restored on this
    // path as well.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target.framebuffer));
    glViewport(0, 0, target.width, target.height);
    return false;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  shadow_program_->Use();
  glUniformMatrix4fv(shadow_program_->Uniform("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection_));
  // A light nearly level with the ground would stretch shadows across the whole
  // stage: it then casts straight down.
  Vector3 light = vec::Normalized(settings.lightDirection);
  // The default light has y of about -0.94 and keeps its slant; (1, -0.1, 0) has about -0.1, which
  // is not below -0.2, and becomes (0, -1, 0). Written as a negation, the test also replaces a
  // direction whose y is not a number.
  if (!(light.y < -kLowestLight)) light = -vec::kUp;
  glUniform3f(shadow_program_->Uniform("u_light"), light.x, light.y, light.z);
  glUniform1f(shadow_program_->Uniform("u_plane"), settings.shadowPlaneY);
  const auto& batches = list_.batches();
  for (size_t i = 0; i < batches.size(); ++i) {
    const DrawBatch& batch = batches[i];
    if (!batch.castsShadow || batch.instances.empty()) continue;
    const GlMesh* mesh = MeshFor(batch);
    // Null for a primitive without triangles or a run-time mesh that failed its check.
    if (mesh == nullptr) continue;
    mesh->Bind(instance_buffers_[i].buffer, 0);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount(), GL_UNSIGNED_INT, Offset(0),
                            static_cast<GLsizei>(batch.instances.size()));
    ++stats_.drawCalls;
  }
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target.framebuffer));
  glViewport(0, 0, target.width, target.height);
  return true;
}

// DrawCamera calls this with false, then with true. mesh_program_ must be in use, because
// glUniform1i writes to the current program. Blending and depth state are the caller's; culling is
// set for each batch, as the one before may have left it either way.
void GlRenderer::DrawBatches(bool transparent) {
  const GLint lit = mesh_program_->Uniform("u_lit");
  const GLint pattern = mesh_program_->Uniform("u_pattern");
  const auto& batches = list_.batches();
  for (size_t i = 0; i < batches.size(); ++i) {
    const DrawBatch& batch = batches[i];
    if (batch.instances.empty() || batch.transparent != transparent) continue;
    const GlMesh* mesh = MeshFor(batch);
    if (mesh == nullptr) continue;
    if (CullsBackFaces(batch)) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    glUniform1i(lit, batch.lit ? 1 : 0);
    glUniform1i(pattern, static_cast<GLint>(batch.pattern));
    mesh->Bind(instance_buffers_[i].buffer, 0);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount(), GL_UNSIGNED_INT, Offset(0),
                            static_cast<GLsizei>(batch.instances.size()));
    ++stats_.drawCalls;
  }
  glBindVertexArray(0);
}

// One call per run: text and plain quads sample the atlas, each picture its own texture.
void GlRenderer::DrawScreenLayer(const ScreenDrawList& layer, const std::string& data_dir, const glm::mat4& pixels) {
  // Runs are drawn in list order, so what was added later covers what came earlier. Each run's
  // vertices are uploaded on their own, which lets the shared quad indices start at 0 for every
  // run.
  const ScreenVertex* vertices = layer.vertices().data();
  for (const ScreenRun& run : layer.runs()) {
    const bool picture = !run.image.empty();
    const GLuint texture = picture ? images_->TextureFor(run.image, data_dir, *log_) : atlas_texture_;
    DrawAtlasQuads(vertices + run.firstVertex, run.vertexCount, sizeof(ScreenVertex), 2, offsetof(ScreenVertex, uv),
                   offsetof(ScreenVertex, color), offsetof(ScreenVertex, outline), pixels, texture, picture);
  }
}

// Serves both the labels in the world (three position components) and the 2D layer (two). The
// vertex type is described by its stride and offsets, and its position has to be the first member.
// Blending is switched on and culling off here; the depth test and depth writes are left to the
// caller.
void GlRenderer::DrawAtlasQuads(const void* vertices, size_t count, size_t stride, int position_size, size_t uv_offset,
                                size_t color_offset, size_t outline_offset, const glm::mat4& transform, GLuint texture,
                                bool picture) {
  // Only whole quads are drawn: 10 vertices give 2 quads and the last 2 vertices are ignored.
  const size_t quads = count / 4;
  if (quads == 0) return;
  EnsureQuadIndices(quads);
  atlas_program_->Use();
  glUniformMatrix4fv(atlas_program_->Uniform("u_transform"), 1, GL_FALSE, glm::value_ptr(transform));
  glUniform1i(atlas_program_->Uniform("u_atlas"), shaders::kAtlasUnit);
  glUniform1i(atlas_program_->Uniform("u_picture"), picture ? 1 : 0);
  glActiveTexture(GL_TEXTURE0 + shaders::kAtlasUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(atlas_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_vertices_);
  // Fresh storage for each call, so the driver need not wait for earlier draws that still read the
  // old vertices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * stride), vertices, GL_STREAM_DRAW);
  const auto s = static_cast<GLsizei>(stride);
  // The pointers are set on each call because the two vertex types differ in stride and offsets.
  glVertexAttribPointer(shaders::kPosition, position_size, GL_FLOAT, GL_FALSE, s, Offset(0));
  glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, s, Offset(uv_offset));
  glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, s, Offset(color_offset));
  glVertexAttribPointer(shaders::kOutline, 4, GL_FLOAT, GL_FALSE, s, Offset(outline_offset));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, Offset(0));
  ++stats_.drawCalls;
  glBindVertexArray(0);
}

void GlRenderer::EnsureQuadIndices(size_t quads) {
  if (quads <= quad_index_capacity_) return;
  // Doubles from 256: 300 quads give a capacity of 512, or 3072 indices. The indices do not depend
  // on the vertices, so one long list also serves shorter draws.
  size_t capacity = std::max<size_t>(256, quad_index_capacity_);
  while (capacity < quads) capacity *= 2;
  std::vector<uint32_t> indices;
  indices.reserve(capacity * 6);
  for (uint32_t q = 0; q < capacity; ++q) {
    const uint32_t b = q * 4;  // bottom-left, bottom-right, top-right, top-left
    // Two triangles share the diagonal from bottom-left to top-right: quad 1 has b = 4 and gives
    // 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  // Binding the vertex array also brings back quad_indices_ as the index buffer that the next call
  // fills.
  glBindVertexArray(atlas_vao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  quad_index_capacity_ = capacity;
}

// Null tells the caller to skip the batch. Primitives come from the constructor's table; a
// run-time mesh is uploaded on first use and again when its revision differs, so an edit that
// keeps the revision does not reach the GPU.
const GlMesh* GlRenderer::MeshFor(const DrawBatch& batch) {
  if (!batch.mesh) return primitives_[static_cast<size_t>(batch.primitive)].get();
  CachedMesh& entry = meshes_[batch.mesh.get()];
  // The key is only an address, which a new mesh can get after an old one is freed. The weak
  // pointer tells the two apart, and in an entry just made it is empty and so differs as well.
  if (entry.source.lock() != batch.mesh) entry = CachedMesh{batch.mesh, 0, nullptr, false};  // a new mesh
  if (entry.gl == nullptr || entry.revision != batch.mesh->revision) {
    // Noted before the check, so a bad mesh is logged once per revision although several passes
    // and cameras ask for it.
    entry.revision = batch.mesh->revision;
    const std::string problem = DescribeMeshProblem(*batch.mesh);
    entry.bad = !problem.empty();
    if (entry.bad) {
      if (log_ != nullptr) log_->Error("a run-time mesh cannot be drawn: " + problem);
      entry.gl = std::make_unique<GlMesh>();  // empty: remembers that this revision was seen
    } else {
      if (entry.gl == nullptr) entry.gl = std::make_unique<GlMesh>();
      entry.gl->Upload(*batch.mesh);
    }
  }
  return entry.bad ? nullptr : entry.gl.get();
}

void GlRenderer::DropUnusedMeshes() {
  // An entry goes, along with its GPU buffers, once nothing owns the mesh any more; the cache's
  // weak pointer does not keep it alive.
  std::erase_if(meshes_, [](const auto& e) { return e.second.source.expired(); });
}

void GlRenderer::UpdateAtlas(Font* font) {
  if (font == nullptr || (font == atlas_font_ && font->atlasRevision() == atlas_revision_)) return;
  glBindTexture(GL_TEXTURE_2D, atlas_texture_);
  // Rows of one-byte texels need not end on a multiple of 4, which is GL's default row alignment.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const uint8_t* pixels = font->atlasPixels().data();
  // The first font finds the constructor's 1 x 1 texture, so storage of the full size is made; a
  // new revision of the same font only replaces the texels.
  if (font != atlas_font_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, Font::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE, pixels);
  }
  // Reported once per renderer, even if another font fills its atlas later.
  if (font->atlasOverflowed() && !atlas_overflow_reported_ && log_ != nullptr) {
    atlas_overflow_reported_ = true;
    log_->Error("the glyph atlas is full: further new characters show as blanks");
  }
  atlas_font_ = font;
  atlas_revision_ = font->atlasRevision();
}

// Reads RGBA from the framebuffer that is bound at the time. GL delivers the bottom row first,
// while the result starts with the top row.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottom_up(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<uint8_t> top_down(bottom_up.size());
  // With a height of 3, output rows 0, 1, 2 come from rows 2, 1, 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(&top_down[static_cast<size_t>(y) * row], &bottom_up[static_cast<size_t>(height - 1 - y) * row], row);
  return top_down;
}

}  // namespace vellura
