#pragma once
// The geometry of the built-in shapes (see PrimitiveType.h for their sizes).
// Triangles wind so that cross(b - a, c - a) points out of the shape, the same
// rule as meshes built at run time.
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace vellura {

// Built once per process and never changed; kNone gives an empty mesh.
const Mesh& PrimitiveMesh(PrimitiveType type);

}  // namespace vellura
