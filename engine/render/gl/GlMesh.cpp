/*
 * Holds one mesh's vertices and indices on the GPU and describes them to a vertex array. The
 * constructor fixes the per-vertex attributes, Upload fills the buffers, and Bind points the
 * per-instance attributes at the caller's buffer just before a draw.
 */
#include "engine/render/gl/GlMesh.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlShaders.h"

namespace vellura {

namespace {

// The constructor's attribute pointers describe this layout, so a change here needs one there.
struct PackedVertex {
  Vector3 position;
  Vector3 normal;
};

}  // namespace

GlMesh::GlMesh() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glEnableVertexAttribArray(shaders::kPosition);
  glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), Offset(0));
  glEnableVertexAttribArray(shaders::kNormal);
  glVertexAttribPointer(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                        Offset(offsetof(PackedVertex, normal)));
  // The index buffer binding is stored in the vertex array, so it has to be made while vao_ is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  // The four model columns and the colour come once per instance.
  for (unsigned i = 0; i < 5; ++i) {
    // The loop covers kModel to kModel + 4, so shaders::kColor has to be kModel + 4.
    glEnableVertexAttribArray(shaders::kModel + i);
    glVertexAttribDivisor(shaders::kModel + i, 1);
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GlMesh::Upload(const Mesh& mesh) {
  std::vector<PackedVertex> packed(mesh.vertices.size());
  // A normal list of another length counts as no normals at all.
  const bool has_normals = mesh.normals.size() == mesh.vertices.size();
  for (size_t i = 0; i < packed.size(); ++i) packed[i] = {mesh.vertices[i], has_normals ? mesh.normals[i] : vec::kUp};
  // With some mesh's vertex array still bound, binding the index buffer below would replace that
  // mesh's own.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(int)),
               mesh.triangles.data(), GL_STATIC_DRAW);
  index_count_ = static_cast<GLsizei>(mesh.triangles.size());
}

void GlMesh::Bind(GLuint instances, size_t offset) const {
  glBindVertexArray(vao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so this comes before
  // the pointers.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  constexpr GLsizei kStride = sizeof(MeshInstance);
  for (unsigned i = 0; i < 4; ++i) {
    // A matrix takes four attributes, one per column of 16 bytes: column 2 starts 32 bytes into
    // the model.
    glVertexAttribPointer(shaders::kModel + i, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(offset + offsetof(MeshInstance, model) + i * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, kStride,
                        Offset(offset + offsetof(MeshInstance, color)));
}

}  // namespace vellura
