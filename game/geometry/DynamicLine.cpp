/*
 * Builds ribbon meshes through LineRibbon and puts them on this object's MeshFilter. Both create
 * methods work the same way: fill a fresh mesh, then pass it to Install, which replaces what the
 * filter shows.
 */
#include "game/geometry/DynamicLine.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "game/geometry/LineRibbon.h"

namespace vellura {

std::shared_ptr<Mesh> DynamicLine::CreateLine(const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                                              const Vector3& offset, int skip_num) {
  auto mesh = std::make_shared<Mesh>();
  // The mesh is filled before it is installed, so if this throws, the filter keeps its earlier
  // mesh.
  LineRibbon::CreateLine(*mesh, pos_list, up_vec, wd, offset, skip_num);
  Install(std::move(mesh));
  return nullptr;
}

std::shared_ptr<Mesh> DynamicLine::CreateLineRepeat(const std::vector<Vector3>& pos_list, const Vector3& up_vec,
                                                    float wd, const Vector3& offset, float tex_scale) {
  auto mesh = std::make_shared<Mesh>();
  LineRibbon::CreateLineRepeat(*mesh, pos_list, up_vec, wd, offset, tex_scale);
  Install(std::move(mesh));
  return nullptr;
}

Vector3 DynamicLine::CalcSideVec(const Vector3& p_0, const Vector3& p_1, const Vector3& up_vec) {
  return LineRibbon::CalcSideVec(p_0, p_1, up_vec);
}

// The filter is looked up on each call rather than cached, so one added after this component is
// still found. The shared pointer is taken by value and moved on, leaving no reference here.
void DynamicLine::Install(std::shared_ptr<Mesh> mesh) {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter) throw NullReferenceError(DebugName() + ": no MeshFilter on this object to show the line");
  filter->SetMesh(std::move(mesh));
}

}  // namespace vellura
