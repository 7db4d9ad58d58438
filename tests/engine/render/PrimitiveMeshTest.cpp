#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshCheck.h"
#include "engine/render/PrimitiveMeshes.h"

namespace vellura {
namespace {

struct Shape {
  PrimitiveType type;
  float volume;  // 0 for flat shapes
  Vector3 min, max;
};

const float kPi = glm::pi<float>();

class PrimitiveMeshTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveMeshTest, IsWellFormedWithUnitNormals) {
  const Mesh& m = PrimitiveMesh(GetParam().type);
  ASSERT_FALSE(m.triangles.empty());
  EXPECT_EQ(DescribeMeshProblem(m), "");
  EXPECT_EQ(m.normals.size(), m.vertices.size());
  EXPECT_EQ(m.uv.size(), m.vertices.size());
  for (const Vector3& n : m.normals) EXPECT_NEAR(vec::Length(n), 1.0f, 1e-4f);
}

TEST_P(PrimitiveMeshTest, HasTheDocumentedSize) {
  const Mesh& m = PrimitiveMesh(GetParam().type);
  Vector3 lo(1e9f), hi(-1e9f);
  for (const Vector3& v : m.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo[i], GetParam().min[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(hi[i], GetParam().max[i], 1e-4f) << "axis " << i;
  }
}

// cross(b - a, c - a) points out of the shape: the face normal agrees with the
// vertex normals, and the signed volume of a closed shape comes out positive.
TEST_P(PrimitiveMeshTest, TrianglesFaceOutward) {
  const Mesh& m = PrimitiveMesh(GetParam().type);
  float volume = 0.0f;
  for (size_t i = 0; i < m.triangles.size(); i += 3) {
    const Vector3& a = m.vertices[m.triangles[i]];
    const Vector3& b = m.vertices[m.triangles[i + 1]];
    const Vector3& c = m.vertices[m.triangles[i + 2]];
    const Vector3 face = vec::Cross(b - a, c - a);
    const Vector3 normals = m.normals[m.triangles[i]] + m.normals[m.triangles[i + 1]] + m.normals[m.triangles[i + 2]];
    EXPECT_GT(vec::Dot(face, normals), 0.0f) << "triangle " << i / 3;
    volume += vec::Dot(a, vec::Cross(b, c)) / 6.0f;
  }
  // Facets fall a little inside the round surfaces.
  EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.03f + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshTest,
    ::testing::Values(Shape{PrimitiveType::kBox, 1.0f, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Shape{PrimitiveType::kSphere, kPi / 6.0f, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Shape{PrimitiveType::kCylinder, kPi * 0.25f * 2.0f, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      Shape{
                          PrimitiveType::kCapsule, kPi * 0.25f + kPi / 6.0f, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      Shape{PrimitiveType::kCone, kPi * 0.25f / 3.0f, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Shape{PrimitiveType::kPlane, 0.0f, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                      Shape{PrimitiveType::kQuad, 0.0f, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
                      // Open underneath: with the origin on its base the signed volume is
                      // still the cone's (eight-sided, r 0.5, h 0.25).
                      Shape{PrimitiveType::kDot, 0.0589f, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.25f, 0.5f}},
                      Shape{PrimitiveType::kRing, 0.0f, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
                      // Side 0.5 * sqrt(3), height 1; one corner on +z, the opposite side at z -0.25.
                      Shape{PrimitiveType::kTriangle, 0.3248f, {-0.4330f, -0.5f, -0.25f}, {0.4330f, 0.5f, 0.5f}},
                      // A hexagon of area 3 sqrt(3) / 8 under pyramids of height 1 together.
                      Shape{PrimitiveType::kCrown, 0.2165f, {-0.5f, -0.5f, -0.4330f}, {0.5f, 0.5f, 0.4330f}}),
    [](const auto& info) { return std::string(PrimitiveTypeName(info.param.type)); });

TEST(PrimitiveMesh, FlatShapesFaceTheirDocumentedWay) {
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::kPlane).normals[0], vec::kUp);
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::kQuad).normals[0], -vec::kForward);
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::kRing).normals[0], vec::kUp);
  // The ring leaves its middle open: no vertex lies within the inner circle.
  for (const Vector3& v : PrimitiveMesh(PrimitiveType::kRing).vertices) EXPECT_GT(vec::Length(v), 0.349f);
  EXPECT_TRUE(PrimitiveMesh(PrimitiveType::kNone).triangles.empty());
}

// A drawn line is thousands of dots: each must cost a small fraction of a sphere.
// A tree's crown shows its facets: twelve flat faces, each lit as one.
TEST(PrimitiveMesh, TheCrownIsFaceted) {
  const Mesh& m = PrimitiveMesh(PrimitiveType::kCrown);
  ASSERT_EQ(m.triangles.size(), 12u * 3u);
  for (size_t i = 0; i < m.triangles.size(); i += 3) {
    const Vector3& a = m.vertices[m.triangles[i]];
    const Vector3 face =
        vec::Normalized(vec::Cross(m.vertices[m.triangles[i + 1]] - a, m.vertices[m.triangles[i + 2]] - a));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(vec::Dot(m.normals[m.triangles[i + k]], face), 1.0f, 1e-5f) << i / 3;
  }
}

TEST(PrimitiveMesh, TheDotIsCheapToDrawByTheThousand) {
  const size_t dot = PrimitiveMesh(PrimitiveType::kDot).triangles.size() / 3;
  const size_t sphere = PrimitiveMesh(PrimitiveType::kSphere).triangles.size() / 3;
  EXPECT_LE(dot, 8u);
  EXPECT_LT(dot * 10, sphere);
}

TEST(MeshCheck, NamesWhatIsWrong) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m.triangles = {0, 2, 1};
  EXPECT_EQ(DescribeMeshProblem(m), "");
  m.triangles = {0, 2, 3};
  EXPECT_EQ(DescribeMeshProblem(m), "triangle index 3 at 2 is outside the 3 vertices");
  m.triangles = {0, -1, 2};
  EXPECT_NE(DescribeMeshProblem(m).find("index -1"), std::string::npos);
  m.triangles = {0, 2};
  EXPECT_NE(DescribeMeshProblem(m).find("not a multiple of 3"), std::string::npos);
  m.triangles = {0, 2, 1};
  m.normals = {vec::kUp};
  EXPECT_EQ(DescribeMeshProblem(m), "1 normals for 3 vertices");
}

}  // namespace
}  // namespace vellura
