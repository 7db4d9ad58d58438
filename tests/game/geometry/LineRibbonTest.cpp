// The ribbon mesh of a polyline: vertices, texture coordinates, normals and
// triangles, quad by quad.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/geometry/LineRibbon.h"
#include "tests/game/geometry/GeometryExpect.h"

namespace vellura {
namespace {

using geometry_test::NearVec;

const Vector3 kUp{0.0f, 1.0f, 0.0f};
const Vector3 kNoOffset{0.0f, 0.0f, 0.0f};

// Points 2 apart on the x axis; n points make n - 1 segments of equal length.
std::vector<Vector3> AlongX(int points) {
  std::vector<Vector3> p;
  for (int i = 0; i < points; ++i) p.push_back({2.0f * static_cast<float>(i), 0.0f, 0.0f});
  return p;
}

void ExpectVertices(const Mesh& mesh, const std::vector<Vector3>& expected) {
  // The size check must be fatal, since the loop indexes the mesh by the expected count. It leaves
  // only this helper, and the calling test carries on.
  ASSERT_EQ(mesh.vertices.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(NearVec(mesh.vertices[i], expected[i])) << "vertex " << i;
  }
}

// v of the four vertices of each quad, in order; u is always 0, 1, 0, 1.
void ExpectV(const Mesh& mesh, const std::vector<float>& v) {
  // Also fatal to protect the indexing below, and it catches a v list that does not hold four
  // values per segment.
  ASSERT_EQ(mesh.uv.size(), v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_FLOAT_EQ(mesh.uv[i].x, i % 2 == 0 ? 0.0f : 1.0f) << "uv " << i;
    EXPECT_FLOAT_EQ(mesh.uv[i].y, v[i]) << "uv " << i;
  }
}

TEST(LineRibbonCreateLine, TwoPointsMakeOneQuad) {
  Mesh mesh;
  LineRibbon::CreateLine(mesh, {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, kUp, 1.0f, kNoOffset, 0);
  // Each quad lists its start edge and then its end edge, with the point minus half the side
  // vector before the point plus half of it. Here the side is +z and the width 1.
  ExpectVertices(mesh, {{0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.5f}, {2.0f, 0.0f, -0.5f}, {2.0f, 0.0f, 0.5f}});
  ExpectV(mesh, {0.0f, 0.0f, 1.0f, 1.0f});
  EXPECT_EQ(mesh.triangles, (std::vector<int>{1, 2, 0, 1, 3, 2}));
  EXPECT_EQ(mesh.normals, std::vector<Vector3>(4, kUp));
}

// Doubling up must not widen the ribbon, because the side vector is brought to unit length. The
// normals, however, are copied without scaling, so a caller wanting unit normals has to pass a
// unit up.
TEST(LineRibbonCreateLine, NormalIsTheUpVectorAsGiven) {
  Mesh mesh;
  const Vector3 up2{0.0f, 2.0f, 0.0f};
  LineRibbon::CreateLine(mesh, {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, up2, 1.0f, kNoOffset, 0);
  ExpectVertices(mesh, {{0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.5f}, {2.0f, 0.0f, -0.5f}, {2.0f, 0.0f, 0.5f}});
  EXPECT_EQ(mesh.normals, std::vector<Vector3>(4, up2));
}

TEST(LineRibbonCreateLine, JointsShareTheirEdge) {
  Mesh mesh;
  // Along +x, then a right-angle turn onto +z.
  LineRibbon::CreateLine(mesh, {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f}}, kUp, 1.0f, kNoOffset, 0);
  // The second quad starts with the side of the first, +z, so the ribbon has no gap at the turn.
  // Its end uses its own side: +z x up = -x, which puts the minus vertex at x = 2.5 and the plus
  // vertex at 1.5.
  ExpectVertices(mesh, {{0.0f, 0.0f, -0.5f},
                        {0.0f, 0.0f, 0.5f},
                        {2.0f, 0.0f, -0.5f},
                        {2.0f, 0.0f, 0.5f},
                        // Start edge across the first segment, end edge across the second.
                        {2.0f, 0.0f, -0.5f},
                        {2.0f, 0.0f, 0.5f},
                        {2.5f, 0.0f, 2.0f},
                        {1.5f, 0.0f, 2.0f}});
  // The joint's vertices are stored twice, so the second quad's indices are the first's plus 4.
  // Separate copies let v differ on the two sides of a joint.
  EXPECT_EQ(mesh.triangles, (std::vector<int>{1, 2, 0, 1, 3, 2, 5, 6, 4, 5, 7, 6}));
}

// v lists four values per segment, so its length must be 4 x segments.
struct DashCase {
  int skip_num;
  int segments;
  std::vector<float> v;
};

class DashedTexture : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashedTexture, OnlyEverySkipPlusOnethSegmentSpansTheTexture) {
  const DashCase& c = GetParam();
  Mesh mesh;
  // One point more than the number of segments.
  LineRibbon::CreateLine(mesh, AlongX(c.segments + 1), kUp, 1.0f, kNoOffset, c.skip_num);
  ExpectV(mesh, c.v);
}

// Counting from 1, segment n runs v from 0 to 1 when n is divisible by skip_num + 1; the others
// hold v = 1 at all four vertices. With skip_num 1 those are segments 2 and 4, and with 2 it is
// segment 3.
INSTANTIATE_TEST_SUITE_P(LineRibbon, DashedTexture,
                         ::testing::Values(DashCase{0, 2, {0, 0, 1, 1, 0, 0, 1, 1}},
                                           // Numbering starts at 1: the first segment is blank.
                                           DashCase{1, 4, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}},
                                           DashCase{2, 3, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1}}));

TEST(LineRibbonCreateLineRepeat, TextureRunsOnWhateverTheLengths) {
  Mesh mesh;
  const std::vector<Vector3> uneven{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {5.5f, 0.0f, 0.0f}};
  LineRibbon::CreateLineRepeat(mesh, uneven, kUp, 1.0f, kNoOffset, 0.5f);
  // The segments are 1, 4 and 0.5 long, yet each advances v by 0.5. A quad starts at the v where
  // the previous one ended, and v passes 1 without wrapping back.
  ExpectV(mesh, {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f});
  ExpectVertices(mesh, {{0.0f, 0.0f, -0.5f},
                        {0.0f, 0.0f, 0.5f},
                        {1.0f, 0.0f, -0.5f},
                        {1.0f, 0.0f, 0.5f},
                        {1.0f, 0.0f, -0.5f},
                        {1.0f, 0.0f, 0.5f},
                        {5.0f, 0.0f, -0.5f},
                        {5.0f, 0.0f, 0.5f},
                        {5.0f, 0.0f, -0.5f},
                        {5.0f, 0.0f, 0.5f},
                        {5.5f, 0.0f, -0.5f},
                        {5.5f, 0.0f, 0.5f}});
  EXPECT_EQ(mesh.triangles, (std::vector<int>{1, 2, 0, 1, 3, 2, 5, 6, 4, 5, 7, 6, 9, 10, 8, 9, 11, 10}));
}

// The diagonal last segment and the skipped first one make sides and v differ between quads, so an
// offset leaking into either would show.
TEST(LineRibbonCreateLine, OffsetLiftsVerticesOnly) {
  const std::vector<Vector3> points{{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 1.0f}};
  Mesh flat, lifted;
  LineRibbon::CreateLine(flat, points, kUp, 0.6f, kNoOffset, 1);
  LineRibbon::CreateLine(lifted, points, kUp, 0.6f, {0.0f, 0.1f, 0.0f}, 1);
  ASSERT_EQ(lifted.vertices.size(), flat.vertices.size());
  for (size_t i = 0; i < flat.vertices.size(); ++i) {
    EXPECT_TRUE(NearVec(lifted.vertices[i], flat.vertices[i] + Vector3{0.0f, 0.1f, 0.0f})) << i;
  }
  // These are compared exactly: the offset must not enter their calculation at all, not even as
  // rounding.
  EXPECT_EQ(lifted.normals, flat.normals);
  EXPECT_EQ(lifted.uv, flat.uv);
  EXPECT_EQ(lifted.triangles, flat.triangles);
}

// A repeated point, or a segment along up, has no side: its quad collapses
// onto the points and the zero side carries over to the next start edge.
TEST(LineRibbonCreateLine, SegmentsWithoutASideCollapse) {
  Mesh mesh;
  LineRibbon::CreateLine(mesh, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 0.0f}}, kUp,
                         1.0f, kNoOffset, 0);
  // Segment 1 has no length, so its quad is a single point. Segment 2 starts with that zero side
  // and opens to full width at x = 2. Segment 3 runs along up: it starts with segment 2's side and
  // closes to a point at y = 3.
  ExpectVertices(mesh, {{0.0f, 0.0f, 0.0f},
                        {0.0f, 0.0f, 0.0f},
                        {0.0f, 0.0f, 0.0f},
                        {0.0f, 0.0f, 0.0f},
                        {0.0f, 0.0f, 0.0f},
                        {0.0f, 0.0f, 0.0f},
                        {2.0f, 0.0f, -0.5f},
                        {2.0f, 0.0f, 0.5f},
                        {2.0f, 0.0f, -0.5f},
                        {2.0f, 0.0f, 0.5f},
                        {2.0f, 3.0f, 0.0f},
                        {2.0f, 3.0f, 0.0f}});
}

// The second build is the smaller one on purpose: 4 segments give 16 vertices, then 1 gives 4.
// Appending would leave 20, and overwriting in place would leave 16.
TEST(LineRibbonCreateLine, RebuildReplacesTheArraysAndBumpsRevision) {
  Mesh mesh;
  LineRibbon::CreateLine(mesh, AlongX(5), kUp, 1.0f, kNoOffset, 0);
  const uint32_t first = mesh.revision;
  LineRibbon::CreateLineRepeat(mesh, AlongX(2), kUp, 1.0f, kNoOffset, 1.0f);
  // A growing revision lets a holder of the mesh notice a rebuild even though the object is the
  // same.
  EXPECT_GT(mesh.revision, first);
  EXPECT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.normals.size(), 4u);
  EXPECT_EQ(mesh.uv.size(), 4u);
  EXPECT_EQ(mesh.triangles.size(), 6u);
}

TEST(LineRibbonCreateLine, BadInputLeavesTheMeshAlone) {
  Mesh mesh;
  LineRibbon::CreateLine(mesh, AlongX(3), kUp, 1.0f, kNoOffset, 0);
  // A full copy of a mesh that already has content, so that clearing or partly filling the arrays
  // before the throw would be seen.
  const Mesh before = mesh;
  // Fewer than two points, whether one or none, is out_of_range; a negative skip count is
  // invalid_argument even though the points are good.
  EXPECT_THROW(LineRibbon::CreateLine(mesh, {{1.0f, 0.0f, 0.0f}}, kUp, 1.0f, kNoOffset, 0), std::out_of_range);
  EXPECT_THROW(LineRibbon::CreateLineRepeat(mesh, {}, kUp, 1.0f, kNoOffset, 0.5f), std::out_of_range);
  EXPECT_THROW(LineRibbon::CreateLine(mesh, AlongX(3), kUp, 1.0f, kNoOffset, -1), std::invalid_argument);
  EXPECT_EQ(mesh.vertices, before.vertices);
  EXPECT_EQ(mesh.uv, before.uv);
  EXPECT_EQ(mesh.triangles, before.triangles);
  // An unchanged revision matters as much as unchanged arrays: a failed build must not look like a
  // new one.
  EXPECT_EQ(mesh.revision, before.revision);
}

// A segment from p_0 to p_1, the up vector, and the side expected for them, which is a zero vector
// where no side exists.
struct SideCase {
  Vector3 p_0;
  Vector3 p_1;
  Vector3 up;
  Vector3 expected;
};

class SideVectors : public ::testing::TestWithParam<SideCase> {};

// The order of the product sets the sign: +x with up +y gives +z, and +z gives -x. Swapping it
// would exchange the ribbon's edges and turn its triangles over.
TEST_P(SideVectors, IsUnitDirectionTimesUp) {
  const SideCase& c = GetParam();
  EXPECT_TRUE(NearVec(LineRibbon::CalcSideVec(c.p_0, c.p_1, c.up), c.expected));
}

// Neither the segment's length nor that of up scales the result. In the short-up case the
// direction is (0.5, 0.866, 0), so its product with up is only 0.5 x 1.5e-5 = 7.5e-6 long, yet a
// unit side is due. An up of 1e-6 counts as no direction and gives zero.
INSTANTIATE_TEST_SUITE_P(LineRibbon, SideVectors,
                         ::testing::Values(SideCase{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           SideCase{{0, 0, 0}, {2, 0, 0}, {0, 5, 0}, {0, 0, 1}},
                                           SideCase{{1, 0, 1}, {1, 0, 4}, {0, 1, 0}, {-1, 0, 0}},
                                           SideCase{{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {-0.70710678f, 0, 0.70710678f}},
                                           // Not square to up: still unit length.
                                           SideCase{{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}},
                                           // A short up still counts as a direction.
                                           SideCase{{0, 0, 0}, {1, 1.7320508f, 0}, {0, 1.5e-5f, 0}, {0, 0, 1}},
                                           // No side at all.
                                           SideCase{{3, 0, 0}, {3, 0, 0}, {0, 1, 0}, {0, 0, 0}},
                                           SideCase{{0, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 0}},
                                           SideCase{{0, 0, 0}, {2, 0, 0}, {0, 1e-6f, 0}, {0, 0, 0}}));

}  // namespace
}  // namespace vellura
