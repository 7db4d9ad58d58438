#pragma once
// Geometry that a mesh holder shows: plain arrays, as code that builds meshes at
// run time (the line ribbon) fills them. Triangles index the vertex array.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace vellura {

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  // Bumped by whoever changes the arrays, so a renderer knows to upload again.
  uint32_t revision = 0;

  void Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    triangles.clear();
    ++revision;
  }
};

}  // namespace vellura
