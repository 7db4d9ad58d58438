/*
 * Builds ribbon geometry from a list of points. Both public builders pass their points to Build
 * and differ only in the rule that gives each segment its v coordinates. Build walks the segments
 * in order, carrying the side direction of one into the start edge of the next, and fills a local
 * mesh before moving its arrays into the caller's.
 */
#include "game/geometry/LineRibbon.h"

#include <stdexcept>
#include <string>

namespace vellura {

void LineRibbon::CreateLine(Mesh& mesh, const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                            const Vector3& offset, int skip_num) {
  if (skip_num < 0) {
    throw std::invalid_argument("LineRibbon::CreateLine: skip_num must be 0 or more, got " + std::to_string(skip_num));
  }
  // With skip_num = 2 the period is 3, so segments 3, 6, 9 and so on run from 0 to 1.
  const long long period = static_cast<long long>(skip_num) + 1;  // no overflow at INT_MAX
  Build(mesh, pos_list, up_vec, wd, offset, [period](int segment) {
    return SegmentV{segment % period == 0 ? 0.0f : 1.0f, 1.0f};
  });
}

void LineRibbon::CreateLineRepeat(Mesh& mesh, const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                                  const Vector3& offset, float tex_scale) {
  // Accumulated by addition, segment by segment, rather than i * tex_scale.
  float v = 0.0f;
  // The rule keeps a running total by reference, which works because Build calls it once per
  // segment, in order, and finishes before v goes out of scope. With tex_scale = 0.5 the segments
  // get 0..0.5, 0.5..1 and so on.
  Build(mesh, pos_list, up_vec, wd, offset, [&v, tex_scale](int /*segment*/) {
    const float start = v;
    v += tex_scale;
    return SegmentV{start, v};
  });
}

Vector3 LineRibbon::CalcSideVec(const Vector3& p_0, const Vector3& p_1, const Vector3& up_vec) {
  const Vector3 d = vec::Normalized(p_1 - p_0);
  const Vector3 u = vec::Normalized(up_vec);
  return vec::Normalized(vec::Cross(d, u));
}

void LineRibbon::Build(Mesh& mesh, const std::vector<Vector3>& pos_list, const Vector3& up_vec, float wd,
                       const Vector3& offset, const TextureRule& texture) {
  if (pos_list.size() < 2) {
    throw std::out_of_range("LineRibbon: a ribbon needs at least 2 points, got " + std::to_string(pos_list.size()));
  }
  const size_t segments = pos_list.size() - 1;
  Mesh built;
  built.vertices.reserve(4 * segments);
  built.normals.reserve(4 * segments);
  built.uv.reserve(4 * segments);
  built.triangles.reserve(6 * segments);

  const float h = wd * 0.5f;
  // The first segment has no predecessor, so its own side direction serves for both of its edges.
  Vector3 side_prev = CalcSideVec(pos_list[0], pos_list[1], up_vec);
  for (size_t i = 1; i <= segments; ++i) {
    const Vector3& p_start = pos_list[i - 1];
    const Vector3& p_end = pos_list[i];
    const Vector3 side = CalcSideVec(p_start, p_end, up_vec);
    // Index of this quad's first vertex, taken before the four are added; the order is start
    // minus, start plus, end minus, end plus, and the uv and triangle entries below rely on it.
    const int b = static_cast<int>(built.vertices.size());
    built.vertices.insert(built.vertices.end(), {p_start - side_prev * h + offset, p_start + side_prev * h + offset,
                                                 p_end - side * h + offset, p_end + side * h + offset});
    const SegmentV v = texture(static_cast<int>(i));
    built.uv.insert(built.uv.end(), {{0.0f, v.start}, {1.0f, v.start}, {0.0f, v.end}, {1.0f, v.end}});
    built.normals.insert(built.normals.end(), 4, up_vec);
    // Two triangles sharing the diagonal from b + 1 to b + 2, wound the same way.
    built.triangles.insert(built.triangles.end(), {b + 1, b + 2, b, b + 1, b + 3, b + 2});
    side_prev = side;
  }

  mesh.vertices = std::move(built.vertices);
  mesh.normals = std::move(built.normals);
  mesh.uv = std::move(built.uv);
  mesh.triangles = std::move(built.triangles);
  ++mesh.revision;
}

}  // namespace vellura
