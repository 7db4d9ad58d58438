/*
 * Keeps the choice between primitive and run-time mesh, reports a new choice to the object so its
 * drawing is gathered again, and converts primitives to and from their JSON names.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace vellura {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) { t.Field("primitive_", &MeshFilter::primitive_); }

void MeshFilter::Changed() { gameObject().NoteDrawnChange(); }

const std::shared_ptr<Mesh> MeshFilter::kNoMesh;

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (mesh == nullptr) {
    // Dropping the holder itself keeps the rule that a non-null `mesh_` contains a mesh, which
    // mesh() relies on when it dereferences twice.
    mesh_.reset();
  } else if (mesh_ == nullptr) {
    mesh_ = std::make_unique<std::shared_ptr<Mesh>>(std::move(mesh));
  } else {
    *mesh_ = std::move(mesh);
  }
  Changed();
}

Mesh& MeshFilter::mesh() {
  // Only this first call reports a change; later ones just return the same mesh.
  if (mesh_ == nullptr) SetMesh(std::make_shared<Mesh>());
  return **mesh_;
}

void FieldCodec<PrimitiveType>::Read(const Json& j, PrimitiveType& v, ReadContext& ctx) {
  if (!j.is_string()) ThrowFieldError(ctx, "expected a primitive name such as \"box\"");
  const auto type = PrimitiveTypeFromName(j.get<std::string>());
  if (!type) {
    ThrowFieldError(ctx, "unknown primitive '" + j.get<std::string>() +
                             "' (none, box, sphere, cylinder, capsule, plane, quad, cone, dot, ring)");
  }
  v = *type;
}

Json FieldCodec<PrimitiveType>::Write(PrimitiveType v) { return std::string(PrimitiveTypeName(v)); }

}  // namespace vellura
