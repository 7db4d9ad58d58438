#pragma once
// A mesh in GPU buffers (positions and normals, 32-bit indices) with a vertex
// array that also reads per-instance data from the backend's instance buffer.
#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace vellura {

class GlMesh {
 public:
  GlMesh();
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Replaces the buffers' contents. A mesh without normals gets +y normals.
  void Upload(const Mesh& mesh);
  // Binds the vertex array with instance attributes read from `instances`, at
  // `offset` bytes, one MeshInstance per instance.
  void Bind(GLuint instances, size_t offset) const;
  GLsizei indexCount() const { return index_count_; }

 private:
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei index_count_ = 0;
};

}  // namespace vellura
