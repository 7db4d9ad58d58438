#include "engine/physics/ShapeQuery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vector_relational.hpp>

namespace vellura {
namespace {

using Kind = ColliderShape::Kind;

// Slack for the cross-product axes of two boxes with nearly parallel edges, whose
// near-zero length would otherwise let rounding report a gap that is not there.
constexpr float kParallelSlack = 1e-6f;

bool BoundsMeet(const ColliderShape& a, const ColliderShape& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// An unturned box reaches, along two world axes, over all of the other's bounds
// (the ground under a helicopter): every point of the other lies within the box
// on those two, so the two meet exactly where their bounds meet on the third.
// A box's bounds are tight, each face of them touched by a corner.
bool SpansOnTwoAxes(const ColliderShape& aligned, const ColliderShape& other) {
  int spanned = 0;
  for (int i = 0; i < 3; ++i) spanned += aligned.min[i] <= other.min[i] && other.max[i] <= aligned.max[i] ? 1 : 0;
  return spanned >= 2;
}

// The product of a level axis (no height) with a vector, its height left out:
// the term it drops is a zero, and only the magnitude is ever read.
inline float LevelDot(const Vector3& level, const Vector3& v) { return level.x * v.x + level.z * v.z; }

// Two boxes turned about the up axis alone (helicopters on their way) share that
// axis: every other separating axis is one of their four level ones, so the test
// is one of rectangles on the ground and of heights. Each level axis of one box
// meets each of the other's at one angle: the four products are shared by the
// tests of both boxes' axes.
bool UprightBoxes(const ColliderShape& a, const ColliderShape& b) {
  const Vector3 d = b.center - a.center;
  if (!(std::abs(d.y) <= a.half.y + b.half.y)) return false;
  // turn[i][j]: how far a's level axis i (0 or 2 -> 0 or 1) lies along b's axis j, slack added.
  float turn[2][2];
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) turn[i][j] = std::abs(LevelDot(a.axis[2 * i], b.axis[2 * j])) + kParallelSlack;
  }
  for (int i = 0; i < 2; ++i) {
    const float reach = b.half.x * turn[i][0] + b.half.z * turn[i][1];
    if (std::abs(LevelDot(a.axis[2 * i], d)) > a.half[2 * i] + reach) return false;
  }
  for (int j = 0; j < 2; ++j) {
    const float reach = a.half.x * turn[0][j] + a.half.z * turn[1][j];
    if (std::abs(LevelDot(b.axis[2 * j], d)) > b.half[2 * j] + reach) return false;
  }
  return true;
}

}  // namespace

bool ShapeQuery::Overlap(const ColliderShape& a, const ColliderShape& b) {
  if (a.kind == Kind::kSphere) return b.kind == Kind::kSphere ? SphereSphere(a, b) : SphereBox(a, b);
  return b.kind == Kind::kSphere ? SphereBox(b, a) : BoxBox(a, b);
}

bool ShapeQuery::SphereSphere(const ColliderShape& a, const ColliderShape& b) {
  const Vector3 d = a.center - b.center;
  const float r = a.radius + b.radius;
  return vec::Dot(d, d) <= r * r;
}

bool ShapeQuery::SphereBox(const ColliderShape& sphere, const ColliderShape& box) {
  // The point of the box nearest the sphere's centre.
  const Vector3 d = sphere.center - box.center;
  Vector3 nearest = box.center;
  for (int i = 0; i < 3; ++i) nearest += box.axis[i] * std::clamp(vec::Dot(d, box.axis[i]), -box.half[i], box.half[i]);
  const Vector3 gap = sphere.center - nearest;
  return vec::Dot(gap, gap) <= sphere.radius * sphere.radius;
}

// Separating axes: the 3 face normals of each box and the 9 cross products of
// their edges. The boxes overlap when no axis separates their projections.
bool ShapeQuery::BoxBox(const ColliderShape& a, const ColliderShape& b) {
  // Boxes not turned at all (the ground, most obstacles) are their own bounds.
  if (a.aligned && b.aligned) return BoundsMeet(a, b);
  if (b.aligned && !a.aligned) return BoxBox(b, a);
  if (a.aligned && SpansOnTwoAxes(a, b)) return BoundsMeet(a, b);
  if (a.upright && b.upright) return UprightBoxes(a, b);
  // r[i][j]: axis j of b in a's frame; t: b's centre in a's frame. When a is
  // unturned its frame is the world's and nothing needs projecting.
  float r[3][3];
  float t[3];
  const Vector3 d = b.center - a.center;
  for (int i = 0; i < 3; ++i) {
    t[i] = a.aligned ? d[i] : vec::Dot(d, a.axis[i]);
    for (int j = 0; j < 3; ++j) r[i][j] = a.aligned ? b.axis[j][i] : vec::Dot(a.axis[i], b.axis[j]);
  }
  float abs_r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) abs_r[i][j] = std::abs(r[i][j]) + kParallelSlack;
  const Vector3& ha = a.half;
  const Vector3& hb = b.half;

  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * abs_r[i][0] + hb[1] * abs_r[i][1] + hb[2] * abs_r[i][2];
    if (std::abs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * abs_r[0][j] + ha[1] * abs_r[1][j] + ha[2] * abs_r[2][j];
    const float tb = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(tb) > ra + hb[j]) return false;
  }
  // Axis a_i x b_j: i1, i2 and j1, j2 are the other two axes of each box.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ha[i1] * abs_r[i2][j] + ha[i2] * abs_r[i1][j];
      const float rb = hb[j1] * abs_r[i][j2] + hb[j2] * abs_r[i][j1];
      const float tc = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(tc) > ra + rb) return false;
    }
  }
  return true;
}

bool ShapeQuery::RayEntry(const ColliderShape& shape, const Ray& ray, float max_distance, float& distance) {
  return shape.kind == Kind::kSphere ? RaySphere(shape, ray, max_distance, distance)
                                     : RayBox(shape, ray, max_distance, distance);
}

bool ShapeQuery::RaySphere(const ColliderShape& s, const Ray& ray, float max_distance, float& distance) {
  const Vector3 m = ray.origin - s.center;
  const float c = vec::Dot(m, m) - s.radius * s.radius;
  if (c < 0.0f) return false;  // starts inside
  const float b = vec::Dot(m, ray.direction);
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  const float t = -b - std::sqrt(disc);
  if (!(t >= 0.0f && t <= max_distance)) return false;
  distance = t;
  return true;
}

// Slabs in the box's own frame: the ray is inside the box between the latest
// entry into and the earliest exit from the three pairs of parallel faces.
bool ShapeQuery::RayBox(const ColliderShape& b, const Ray& ray, float max_distance, float& distance) {
  const Vector3 rel = ray.origin - b.center;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float o = vec::Dot(rel, b.axis[i]);
    const float d = vec::Dot(ray.direction, b.axis[i]);
    if (std::abs(d) < 1e-12f) {
      if (std::abs(o) > b.half[i]) return false;  // parallel to these faces and outside them
      continue;
    }
    float t0 = (-b.half[i] - o) / d;
    float t1 = (b.half[i] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  // A negative entry means the ray starts inside (or the box lies behind it).
  if (!(enter >= 0.0f && enter <= max_distance)) return false;
  distance = enter;
  return true;
}

}  // namespace vellura
