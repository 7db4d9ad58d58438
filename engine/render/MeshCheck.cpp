/*
 * Compares a mesh's array sizes, then its triangle indices, with the vertex count, and stops at
 * the first mismatch.
 */
#include "engine/render/MeshCheck.h"

namespace vellura {

std::string DescribeMeshProblem(const Mesh& mesh) {
  const size_t n = mesh.vertices.size();
  if (mesh.triangles.size() % 3 != 0) {
    return "triangle list of " + std::to_string(mesh.triangles.size()) + " indices is not a multiple of 3";
  }
  // Normals may be left out altogether, but a partial array is refused.
  if (!mesh.normals.empty() && mesh.normals.size() != n) {
    return std::to_string(mesh.normals.size()) + " normals for " + std::to_string(n) + " vertices";
  }
  for (size_t i = 0; i < mesh.triangles.size(); ++i) {
    const int index = mesh.triangles[i];
    // With 4 vertices the last valid index is 3.
    if (index < 0 || static_cast<size_t>(index) >= n) {
      return "triangle index " + std::to_string(index) + " at " + std::to_string(i) + " is outside the " +
             std::to_string(n) + " vertices";
    }
  }
  return {};
}

}  // namespace vellura
