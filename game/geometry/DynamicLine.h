#pragma once
// Shows a polyline as a flat ribbon on its own object: it builds a new mesh on
// each call and hands it to the object's MeshFilter, which owns it from then
// on. It has no fields and does nothing per frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace vellura {

class DynamicLine : public Component {
 public:
  // The ribbon with per-segment texture (see LineRibbon::CreateLine). Callers
  // reach the mesh through the MeshFilter: the returned pointer is always null.
  // Too few points or a negative skip_num throw before anything is made; a
  // missing MeshFilter throws a NullReferenceError once the mesh is built.
  std::shared_ptr<Mesh> CreateLine(const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                                   const Vector3& offset, int skip_num);
  // The ribbon with running texture (see LineRibbon::CreateLineRepeat).
  std::shared_ptr<Mesh> CreateLineRepeat(const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                                         const Vector3& offset, float tex_scale);
  static Vector3 CalcSideVec(const Vector3& p_0, const Vector3& p_1, const Vector3& up_vec);

 private:
  void Install(std::shared_ptr<Mesh> mesh);
};

}  // namespace vellura
