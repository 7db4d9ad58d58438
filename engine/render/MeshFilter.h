#pragma once
// The mesh holder: the shape its object shows, either a built-in primitive or a
// mesh that code builds at run time. A run-time mesh, once set, is shown instead
// of the primitive; the holder owns it (a copy of the object starts without it).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace vellura {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
 public:
  static void Describe(TypeBuilder<MeshFilter>& t);

  PrimitiveType primitive() const { return primitive_; }
  void SetPrimitive(PrimitiveType primitive) {
    primitive_ = primitive;
    Changed();
  }

  // The run-time mesh, or null. After changing its arrays bump its revision.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_ != nullptr ? *mesh_ : kNoMesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh);
  // The run-time mesh, made empty on first use.
  Mesh& mesh();

 private:
  // Tells the draw list, which may keep the object's drawing from the last frame.
  void Changed();

  static const std::shared_ptr<Mesh> kNoMesh;

  PrimitiveType primitive_ = PrimitiveType::kNone;  // first: fits in the padding at the end of Component
  // Held apart, one word here: most holders (a line's points) show a primitive.
  std::unique_ptr<std::shared_ptr<Mesh>> mesh_;
};

template <>
struct FieldCodec<PrimitiveType> {
  static void Read(const Json& j, PrimitiveType& v, ReadContext& ctx);
  static Json Write(PrimitiveType v);
};

}  // namespace vellura
