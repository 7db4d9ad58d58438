#pragma once
// A polyline as a flat ribbon of width `wd` lying across `up_vec`: one quad of
// four unshared vertices per segment. Each quad's start edge lies across the
// previous segment's direction and its end edge across its own, so the edges
// meet at every joint and the ribbon shows no gaps at the turns.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace vellura {

class LineRibbon {
 public:
  // Per-segment texture: a segment whose number (from 1) is a multiple of
  // skip_num + 1 runs from v = 0 to v = 1; the others keep v = 1 at both ends,
  // which draws a dashed line when the texture's v = 1 row is blank.
  static void CreateLine(Mesh& mesh, const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                         const Vector3& offset, int skip_num);
  // Running texture: segment i spans v from (i - 1) * tex_scale to i * tex_scale,
  // whatever its length.
  static void CreateLineRepeat(Mesh& mesh, const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                               const Vector3& offset, float tex_scale);
  // Unit side direction of the segment p_0 -> p_1; zero for a zero-length
  // segment or one parallel to up_vec.
  static Vector3 CalcSideVec(const Vector3& p_0, const Vector3& p_1, const Vector3& up_vec);

 private:
  struct SegmentV {
    float start;
    float end;
  };
  // v at the start and end edge of segment i (1-based), called in order.
  using TextureRule = std::function<SegmentV(int segment)>;

  // Replaces the mesh's arrays; throws before touching it when the polyline has
  // fewer than two points.
  static void Build(Mesh& mesh, const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                    const Vector3& offset, const TextureRule& texture);
};

}  // namespace vellura
