#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace vellura {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) { t.Field("primitive_", &MeshFilter::primitive_); }

void MeshFilter::Changed() { gameObject().NoteDrawnChange(); }

Mesh& MeshFilter::mesh() {
  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    Changed();
  }
  return *mesh_;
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
