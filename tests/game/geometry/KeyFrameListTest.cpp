// Distance parameterisation of a polyline and the two samplers over it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Error.h"
#include "game/geometry/KeyFrameList.h"
#include "game/geometry/Lagrange.h"
#include "tests/game/geometry/GeometryExpect.h"

namespace vellura {
namespace {

using geometry_test::NearVec;
using List = KeyFrameList::List;

// Two equal points in the middle: keyframes 0, 5, 5, 10.
const std::vector<Vector3> kRepeated{{0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, {6.0f, 8.0f, 0.0f}};

// A keyframe is the path length from the first point. Each step of (3, 4, 0) is 5 long and the
// repeated point adds 0, which gives 0, 5, 5, 10. Positions are compared exactly because they must
// be carried over unchanged.
TEST(KeyFrameListCreate, AccumulatesDistancesAndKeepsPoints) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  ASSERT_EQ(list.size(), 4u);
  const float expected[] = {0.0f, 5.0f, 5.0f, 10.0f};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_FLOAT_EQ(list[i].keyframe, expected[i]) << i;
    EXPECT_EQ(list[i].pos, kRepeated[i]) << i;
  }
}

// With no segment to measure, the only keyframe is the starting 0.
TEST(KeyFrameListCreate, SinglePointHasKeyframeZero) {
  const List list = KeyFrameList::CreateFromPosList({{1.0f, 2.0f, 3.0f}});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].keyframe, 0.0f);
  EXPECT_EQ(list[0].pos, (Vector3{1.0f, 2.0f, 3.0f}));
}

// An empty polyline is refused when the list is created, whereas FindIndex accepts an empty list
// and answers -1.
TEST(KeyFrameListCreate, RejectsAnEmptyList) { EXPECT_THROW(KeyFrameList::CreateFromPosList({}), std::out_of_range); }

// A distance along kRepeated and the index expected for it, where -1 means that t lies before the
// first keyframe.
struct FindCase {
  float t;
  int expected;
};

class FindIndexOnRepeatedPoints : public ::testing::TestWithParam<FindCase> {};

// The index names the point at which the segment holding t begins. From the last keyframe onward
// it is the last point, where no segment starts.
TEST_P(FindIndexOnRepeatedPoints, ReturnsLastKeyframeAtOrBelowT) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  EXPECT_EQ(KeyFrameList::FindIndex(GetParam().t, list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(KeyFrameList, FindIndexOnRepeatedPoints,
                         ::testing::Values(FindCase{-0.5f, -1}, FindCase{0.0f, 0}, FindCase{2.5f, 0},
                                           // The later of the equal keyframes: never the zero-length segment.
                                           FindCase{5.0f, 2}, FindCase{7.0f, 2}, FindCase{10.0f, 3},
                                           FindCase{12.0f, 3}));

// An empty list has no keyframe at or below t, so it gets the same answer as a t before the start.
TEST(KeyFrameListFindIndex, EmptyListGivesMinusOne) { EXPECT_EQ(KeyFrameList::FindIndex(1.0f, List{}), -1); }

TEST(KeyFrameListLerpKeyFrame, HandsTheFoundSegmentToTheFunction) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  // Starts at -2 because -1 is a real FindIndex result; a spy that was not called stays
  // distinguishable from one called with -1.
  int seen = -2;
  const KeyFrameList::LerpFunc spy = [&seen](float, const List&, int idx) {
    seen = idx;
    return Vector3{};
  };
  // Distance 5 matches the keyframes at 1 and 2, so this also shows that the later one is handed
  // on. The returned vector is of no interest.
  KeyFrameList::LerpKeyFrame(5.0f, list, spy);
  EXPECT_EQ(seen, 2);
  // An empty function is reported as NullReferenceError, not as the std::bad_function_call that
  // calling an empty std::function raises.
  EXPECT_THROW(KeyFrameList::LerpKeyFrame(1.0f, list, KeyFrameList::LerpFunc{}), NullReferenceError);
}

// Both samplers must agree on the points themselves and on the ends of the path.
struct Sampler {
  // Becomes the suffix of the generated test name, so it must be unique and limited to characters
  // GoogleTest allows there.
  const char* name;
  KeyFrameList::LerpFunc fnc;
};

// Runs the same checks on the straight sampler and on the curve with two values of k, so they
// cover only what the samplers have in common.
class EverySampler : public ::testing::TestWithParam<Sampler> {};

TEST_P(EverySampler, PassesThroughEveryPointExactly) {
  const std::vector<Vector3> points{
      {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 1.0f}, {4.0f, 0.0f, 0.0f}, {6.0f, 1.0f, 0.0f}};
  const List list = KeyFrameList::CreateFromPosList(points);
  for (size_t i = 0; i < list.size(); ++i) {
    // A keyframe selects the segment that starts at its point, so this checks segment starts, and
    // for the last point the end of the path. The match is within NearVec's default tolerance of
    // 1e-5.
    EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(list[i].keyframe, list, GetParam().fnc), points[i])) << i;
  }
}

TEST_P(EverySampler, IsContinuousAcrossEachPoint) {
  const std::vector<Vector3> points{
      {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 1.0f}, {4.0f, 0.0f, 0.0f}, {6.0f, 1.0f, 0.0f}};
  const List list = KeyFrameList::CreateFromPosList(points);
  // Only inner points are tried: just before the first one t would be negative and throw, and
  // after the last one there is no segment to compare with.
  for (size_t i = 1; i + 1 < list.size(); ++i) {
    const float k = list[i].keyframe;
    // The two samples fall in the segments on either side of point i. Moving 1e-3 along the path
    // shifts the position slightly, hence the wider tolerance of 1e-2; a jump between the pieces
    // would exceed it.
    const Vector3 before = KeyFrameList::LerpKeyFrame(k - 1e-3f, list, GetParam().fnc);
    const Vector3 after = KeyFrameList::LerpKeyFrame(k + 1e-3f, list, GetParam().fnc);
    EXPECT_TRUE(NearVec(before, points[i], 1e-2f)) << i;
    EXPECT_TRUE(NearVec(after, points[i], 1e-2f)) << i;
  }
}

// The total length is 10, so t = 10 already finds the last point. Equality is exact because that
// point is expected as stored, not interpolated.
TEST_P(EverySampler, AtOrBeyondTheEndGivesTheLastPoint) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  for (float t : {10.0f, 10.5f, 1e6f}) {
    EXPECT_EQ(KeyFrameList::LerpKeyFrame(t, list, GetParam().fnc), kRepeated.back()) << t;
  }
}

// Index 0 is both the first and the last here, so the end-of-path rule applies from t = 0 on and
// no neighbour is needed.
TEST_P(EverySampler, SinglePointIsReturnedForAnyT) {
  const List list = KeyFrameList::CreateFromPosList({{1.0f, 2.0f, 3.0f}});
  for (float t : {0.0f, 0.5f, 7.0f}) {
    EXPECT_EQ(KeyFrameList::LerpKeyFrame(t, list, GetParam().fnc), (Vector3{1.0f, 2.0f, 3.0f})) << t;
  }
}

// Both cases give index -1. Unlike a t past the end, which yields the last point, a t before the
// start is an error and is not clamped.
TEST_P(EverySampler, RejectsTBelowZeroAndEmptyLists) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  EXPECT_THROW(KeyFrameList::LerpKeyFrame(-0.1f, list, GetParam().fnc), std::out_of_range);
  EXPECT_THROW(KeyFrameList::LerpKeyFrame(0.0f, List{}, GetParam().fnc), std::out_of_range);
}

TEST_P(EverySampler, SkipsTheZeroLengthSegment) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  // Distance 4 lies in segment 0, while 5 and 6 lie in segment 2, so segment 1 between the equal
  // points is not chosen. Dividing by its length of 0 would show up here as NaN or infinity.
  for (float t : {4.0f, 5.0f, 6.0f}) {
    const Vector3 p = KeyFrameList::LerpKeyFrame(t, list, GetParam().fnc);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << t;
  }
}

// A list of two points has no neighbour to bend toward: both sample it straight.
TEST_P(EverySampler, TwoPointsAreSampledStraight) {
  const List list = KeyFrameList::CreateFromPosList({{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(0.5f, list, GetParam().fnc), {0.5f, 0.0f, 0.0f}));
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(1.5f, list, GetParam().fnc), {1.5f, 0.0f, 0.0f}));
  EXPECT_EQ(KeyFrameList::LerpKeyFrame(2.0f, list, GetParam().fnc), (Vector3{2.0f, 0.0f, 0.0f}));
}

// The last argument turns each sampler's name into the test name, so a failure says which sampler
// broke.
INSTANTIATE_TEST_SUITE_P(KeyFrameList, EverySampler,
                         ::testing::Values(Sampler{"Straight", KeyFrameList::DefaultLerpFunc},
                                           Sampler{"CurveK4", Lagrange::GetLerpFunc(4.0f)},
                                           Sampler{"CurveK1", Lagrange::GetLerpFunc(1.0f)}),
                         [](const ::testing::TestParamInfo<Sampler>& info) { return std::string(info.param.name); });

TEST(KeyFrameListDefaultLerpFunc, InterpolatesAlongTheSegment) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  // Distance 2.5 is halfway along the first segment. Distance 8 is 3 past the keyframe at 5, or
  // 0.6 of the third segment: (3, 4) + 0.6 x (3, 4) = (4.8, 6.4).
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(2.5f, list, KeyFrameList::DefaultLerpFunc), {1.5f, 2.0f, 0.0f}));
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(8.0f, list, KeyFrameList::DefaultLerpFunc), {4.8f, 6.4f, 0.0f}));
}

TEST(KeyFrameListDefaultLerpFunc, ClampsToTheGivenSegment) {
  const List list = KeyFrameList::CreateFromPosList(kRepeated);
  // Called directly, the sampler trusts the given index instead of looking it up. Distance 8 is
  // past segment 0, which ends at 5, so it stops at that end; distance 0 is before segment 2 and
  // stops at its start.
  EXPECT_EQ(KeyFrameList::DefaultLerpFunc(8.0f, list, 0), kRepeated[1]);
  EXPECT_EQ(KeyFrameList::DefaultLerpFunc(0.0f, list, 2), kRepeated[2]);
  // A zero-length segment asked for directly gives its (single) point, not 0/0.
  EXPECT_EQ(KeyFrameList::DefaultLerpFunc(5.0f, list, 1), kRepeated[1]);
  // An index past the end is the end of the path.
  EXPECT_EQ(KeyFrameList::DefaultLerpFunc(1.0f, list, 7), kRepeated[3]);
}

// Evenly spaced points on a line: with k = 4 the curve is the line itself.
const std::vector<Vector3> kEvenLine{
    {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};

// The points are 1 apart, so the distance and the x coordinate are the same number. The values of
// t reach the first, inner and last segments as well as both ends.
TEST(LagrangeCurveSampler, FollowsEvenlySpacedCollinearPoints) {
  const List list = KeyFrameList::CreateFromPosList(kEvenLine);
  const KeyFrameList::LerpFunc curve = Lagrange::GetLerpFunc(4.0f);
  for (float t : {0.0f, 0.3f, 1.25f, 2.5f, 3.1f, 3.9f, 4.0f}) {
    EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(t, list, curve), {t, 0.0f, 0.0f})) << t;
  }
}

TEST(LagrangeCurveSampler, ExtrapolatesWhereTheStraightSamplerClamps) {
  const List list = KeyFrameList::CreateFromPosList(kEvenLine);
  const KeyFrameList::LerpFunc curve = Lagrange::GetLerpFunc(4.0f);
  // The index is forced to segment 0 although t = 2.5 belongs to segment 2. The curve runs on to x
  // = 2.5, while the straight sampler below stops at x = 1, so the two differ when the index and t
  // disagree.
  EXPECT_TRUE(NearVec(curve(2.5f, list, 0), {2.5f, 0.0f, 0.0f}));  // first segment
  EXPECT_TRUE(NearVec(curve(0.5f, list, 2), {0.5f, 0.0f, 0.0f}));  // interior segment
  EXPECT_TRUE(NearVec(KeyFrameList::DefaultLerpFunc(2.5f, list, 0), {1.0f, 0.0f, 0.0f}));
}

// The pieces of the sampler, reached through distances: each segment's middle
// is the middle parameter of the piece that the segment uses.
TEST(LagrangeCurveSampler, UsesTheRightPieceOnEachSegment) {
  // Each side of the peak is this long, so half of it is the middle of the first segment and 1.5
  // times it the middle of the last.
  const float diag = std::sqrt(2.0f);
  // Three points: first and last segment of the curve through them.
  const List peak = KeyFrameList::CreateFromPosList({{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
  const KeyFrameList::LerpFunc k2 = Lagrange::GetLerpFunc(2.0f);
  // The middle of the first segment is parameter 0.25 of the curve through all three points; the
  // last segment's middle is 0.75, which mirrors x from 0.2 to 1.8.
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(diag * 0.5f, peak, k2), {0.2f, 0.6f, 0.0f}));
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(diag * 1.5f, peak, k2), {1.8f, 0.6f, 0.0f}));
  // Four points: the interior segment blends the two curves.
  const List bend =
      KeyFrameList::CreateFromPosList({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}});
  // Distance 1.5 is the middle of the segment from (1, 0, 0) to (2, 0, 0). The fourth point's rise
  // to y = 1 pushes the curve slightly below the line there.
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(1.5f, bend, Lagrange::GetLerpFunc(4.0f)), {1.5f, -0.0625f, 0.0f}));
}

TEST(LagrangeCurveSampler, EachFunctionKeepsItsOwnK) {
  const List peak = KeyFrameList::CreateFromPosList({{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
  // Both functions are created before either is used. If they shared one k, the later 4 would win
  // and the k = 2 check at the end would fail.
  const KeyFrameList::LerpFunc k2 = Lagrange::GetLerpFunc(2.0f);
  const KeyFrameList::LerpFunc k4 = Lagrange::GetLerpFunc(4.0f);
  const float t = std::sqrt(2.0f) * 0.5f;
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(t, peak, k4), {0.5f, 0.75f, 0.0f}));
  EXPECT_TRUE(NearVec(KeyFrameList::LerpKeyFrame(t, peak, k2), {0.2f, 0.6f, 0.0f}));
}

}  // namespace
}  // namespace vellura
