#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace vellura {

namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // from pole to pole of a sphere

int AddVertex(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(uv);
  return static_cast<int>(m.vertices.size()) - 1;
}

// Adds the triangle wound to face the way its vertex normals point; drops it
// when it has no area (the poles of a sphere).
void AddFacing(Mesh& m, int a, int b, int c) {
  const Vector3& pa = m.vertices[a];
  const Vector3 face = vec::Cross(m.vertices[b] - pa, m.vertices[c] - pa);
  if (vec::Length(face) < 1e-9f) return;
  const Vector3 outward = m.normals[a] + m.normals[b] + m.normals[c];
  if (vec::Dot(face, outward) < 0.0f) std::swap(b, c);
  m.triangles.insert(m.triangles.end(), {a, b, c});
}

void AddQuad(Mesh& m, int a, int b, int c, int d) {  // a b c d around the quad
  AddFacing(m, a, b, c);
  AddFacing(m, a, c, d);
}

// A flat rectangle centred at `centre`, spanning `u` and `v` (half extents).
void AddRectangle(Mesh& m, const Vector3& centre, const Vector3& u, const Vector3& v, const Vector3& normal) {
  const int a = AddVertex(m, centre - u - v, normal, {0, 0});
  const int b = AddVertex(m, centre + u - v, normal, {1, 0});
  const int c = AddVertex(m, centre + u + v, normal, {1, 1});
  const int d = AddVertex(m, centre - u + v, normal, {0, 1});
  AddQuad(m, a, b, c, d);
}

Vector3 Around(float radius, float y, int segment, int segments = kSegments) {
  const float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A point of a surface of revolution: radius and height, and the normal as
// (outward, up) in the profile plane.
struct ProfilePoint {
  float radius, y, normal_out, normal_up;
};

// Sweeps the profile (bottom to top) around the y axis in `segments` steps.
void AddLathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments = kSegments) {
  const int first = static_cast<int>(m.vertices.size());
  const int columns = segments + 1;  // the seam is doubled for the texture coordinates
  for (size_t k = 0; k < profile.size(); ++k) {
    const ProfilePoint& p = profile[k];
    for (int j = 0; j < columns; ++j) {
      const Vector3 n = Around(p.normal_out, p.normal_up, j, segments);
      AddVertex(m, Around(p.radius, p.y, j, segments), vec::Normalized(n),
                {static_cast<float>(j) / static_cast<float>(segments),
                 static_cast<float>(k) / static_cast<float>(profile.size() - 1)});
    }
  }
  for (int k = 0; k + 1 < static_cast<int>(profile.size()); ++k) {
    for (int j = 0; j < segments; ++j) {
      const int a = first + k * columns + j;
      const int up = a + columns;
      AddQuad(m, a, a + 1, up + 1, up);
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(Mesh& m, float radius, float y, float facing) {
  const Vector3 normal{0.0f, facing, 0.0f};
  const int centre = AddVertex(m, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  for (int j = 0; j <= kSegments; ++j) {
    const Vector3 p = Around(radius, y, j);
    AddVertex(m, p, normal, {0.5f + p.x, 0.5f + p.z});
  }
  for (int j = 0; j < kSegments; ++j) AddFacing(m, centre, centre + 1 + j, centre + 2 + j);
}

// `steps` + 1 rings of a sphere of radius 0.5 centred at `centre_y`, from latitude
// `from` to `to` (radians).
void AppendArc(std::vector<ProfilePoint>& profile, float centre_y, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    profile.push_back({0.5f * std::cos(phi), centre_y + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
}

Mesh Box() {
  Mesh m;
  const std::array<Vector3, 3> axes = {vec::kRight, vec::kUp, vec::kForward};
  for (int i = 0; i < 3; ++i) {
    const Vector3& n = axes[i];
    const Vector3 u = axes[(i + 1) % 3] * 0.5f;
    const Vector3 v = axes[(i + 2) % 3] * 0.5f;
    AddRectangle(m, n * 0.5f, u, v, n);
    AddRectangle(m, n * -0.5f, u, v, -n);
  }
  return m;
}

Mesh Sphere() {
  Mesh m;
  std::vector<ProfilePoint> profile;
  AppendArc(profile, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), kRings);
  AddLathe(m, profile);
  return m;
}

Mesh Cylinder() {
  Mesh m;
  AddLathe(m, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}});
  AddDisc(m, 0.5f, 1.0f, 1.0f);
  AddDisc(m, 0.5f, -1.0f, -1.0f);
  return m;
}

Mesh Capsule() {
  Mesh m;
  std::vector<ProfilePoint> profile;
  // Two half spheres; the rings of their equators bound the straight middle.
  AppendArc(profile, -0.5f, -glm::half_pi<float>(), 0.0f, kRings / 2);
  AppendArc(profile, 0.5f, 0.0f, glm::half_pi<float>(), kRings / 2);
  AddLathe(m, profile);
  return m;
}

Mesh Plane() {
  Mesh m;
  AddRectangle(m, vec::kZero, vec::kRight * 5.0f, vec::kForward * 5.0f, vec::kUp);
  return m;
}

Mesh Quad() {
  Mesh m;
  AddRectangle(m, vec::kZero, vec::kRight * 0.5f, vec::kUp * 0.5f, -vec::kForward);
  return m;
}

Mesh Cone() {
  Mesh m;
  // The side leans in by 0.5 over a height of 1, so its normal is (1, 0.5) in the profile.
  AddLathe(m, {{0.5f, -0.5f, 1.0f, 0.5f}, {0.0f, 0.5f, 1.0f, 0.5f}});
  AddDisc(m, 0.5f, -0.5f, -1.0f);
  return m;
}

// Eight triangles on purpose: a drawn line is thousands of these, and a software
// rasteriser (llvmpipe) pays for every triangle and every vertex of each. From
// above it reads as a round bead; its normals bend like a dome's when lit.
Mesh Dot() {
  constexpr int kDotSegments = 8;
  Mesh m;
  AddLathe(m, {{0.5f, 0.0f, 1.0f, 0.8f}, {0.0f, 0.25f, 0.0f, 1.0f}}, kDotSegments);
  return m;
}

// A flat band between two circles, facing up: guide rings and pad markings.
Mesh Ring() {
  constexpr float kInner = 0.35f;
  Mesh m;
  for (int j = 0; j <= kSegments; ++j) {
    const float u = static_cast<float>(j) / kSegments;
    AddVertex(m, Around(kInner, 0.0f, j), vec::kUp, {u, 0.0f});
    AddVertex(m, Around(0.5f, 0.0f, j), vec::kUp, {u, 1.0f});
  }
  for (int j = 0; j < kSegments; ++j) AddQuad(m, 2 * j, 2 * j + 1, 2 * j + 3, 2 * j + 2);
  return m;
}

// Three flat faces round the sides, a top and a bottom: the edges stay sharp when lit.
Mesh Triangle() {
  Mesh m;
  std::array<Vector3, 3> corners;
  for (int k = 0; k < 3; ++k) {
    const float angle = glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(k) / 3.0f;
    corners[k] = {0.5f * std::cos(angle), 0.0f, 0.5f * std::sin(angle)};
  }
  const Vector3 up = vec::kUp * 0.5f;
  for (const float facing : {1.0f, -1.0f}) {
    const Vector3 normal{0.0f, facing, 0.0f};
    const int a = AddVertex(m, corners[0] + up * facing, normal, {0.5f, 1.0f});
    const int b = AddVertex(m, corners[1] + up * facing, normal, {0.0f, 0.0f});
    const int c = AddVertex(m, corners[2] + up * facing, normal, {1.0f, 0.0f});
    AddFacing(m, a, b, c);
  }
  for (int k = 0; k < 3; ++k) {
    const Vector3& p = corners[k];
    const Vector3& q = corners[(k + 1) % 3];
    AddRectangle(m, (p + q) * 0.5f, (q - p) * 0.5f, up, vec::Normalized(p + q));
  }
  return m;
}

// Each face keeps its own corners, so light breaks on every edge: the low-poly look.
Mesh Crown() {
  constexpr int kSides = 6;
  constexpr float kBelt = -0.1f;  // the widest part sits a little low, as on a real crown
  Mesh m;
  for (int k = 0; k < kSides; ++k) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(k) / kSides;
    const float a1 = glm::two_pi<float>() * static_cast<float>(k + 1) / kSides;
    const Vector3 p{0.5f * std::cos(a0), kBelt, 0.5f * std::sin(a0)};
    const Vector3 q{0.5f * std::cos(a1), kBelt, 0.5f * std::sin(a1)};
    for (const Vector3 apex : {Vector3{0.0f, 0.5f, 0.0f}, Vector3{0.0f, -0.5f, 0.0f}}) {
      Vector3 normal = vec::Normalized(vec::Cross(q - p, apex - p));
      if (vec::Dot(normal, (p + q + apex) / 3.0f) < 0.0f) normal = -normal;
      const int a = AddVertex(m, p, normal, {0.0f, 0.0f});
      const int b = AddVertex(m, q, normal, {1.0f, 0.0f});
      const int c = AddVertex(m, apex, normal, {0.5f, 1.0f});
      AddFacing(m, a, b, c);
    }
  }
  return m;
}

Mesh Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::kBox: return Box();
    case PrimitiveType::kSphere: return Sphere();
    case PrimitiveType::kCylinder: return Cylinder();
    case PrimitiveType::kCapsule: return Capsule();
    case PrimitiveType::kPlane: return Plane();
    case PrimitiveType::kQuad: return Quad();
    case PrimitiveType::kCone: return Cone();
    case PrimitiveType::kDot: return Dot();
    case PrimitiveType::kRing: return Ring();
    case PrimitiveType::kTriangle: return Triangle();
    case PrimitiveType::kCrown: return Crown();
    case PrimitiveType::kNone: break;
  }
  return {};
}

}  // namespace

const Mesh& PrimitiveMesh(PrimitiveType type) {
  static const std::array<Mesh, kPrimitiveTypeCount> meshes = [] {
    std::array<Mesh, kPrimitiveTypeCount> all;
    for (int i = 0; i < kPrimitiveTypeCount; ++i) all[i] = Build(static_cast<PrimitiveType>(i));
    return all;
  }();
  const auto i = static_cast<size_t>(type);
  return i < meshes.size() ? meshes[i] : meshes[0];
}

}  // namespace vellura
