/*
 * Checks the vertices and runs that the screen draw list builds from quads, text and pictures.
 * Recording starts off, so tests that look for vertices switch it on first. Quads, glyphs and
 * pictures take four vertices apiece, appended in call order, which lets the tests find a shape by
 * its index. Frame() empties the list, so what was recorded must be read before the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ScreenDrawList.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

class ScreenDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override { world = MakeWorld(); }
  ScreenDrawList& Layer() { return world->Get<ScreenDrawList>(); }
  std::unique_ptr<World> world;
};

TEST_F(ScreenDrawListTest, RecordsNothingUntilARendererAsks) {
  Layer().AddQuad(Rect{0, 0, 10, 10}, {1, 1, 1, 1});
  Layer().AddText("表示中", Rect{0, 0, 100, 40}, 20, {1, 1, 1, 1}, TextAnchor::kMiddleCenter);
  EXPECT_TRUE(Layer().vertices().empty());
  EXPECT_GT(Layer().MeasureText("表示中", 20).x, 0.0f) << "measuring works without recording";
}

TEST_F(ScreenDrawListTest, KeepsOrderCornersAndColour) {
  Layer().SetRecording(true);
  Layer().AddQuad(Rect{10, 20, 30, 40}, {0, 0, 0, 0.5f});
  Layer().AddText("OK", Rect{0, 0, 100, 40}, 20, {1, 0, 0, 1}, TextAnchor::kMiddleCenter);
  Layer().AddQuad(Rect{0, 0, 5, 5}, {0, 0, 0, 0});  // invisible: dropped
  const auto& v = Layer().vertices();
  ASSERT_EQ(v.size(), 12u);  // one quad, two glyphs
  // Corners start at (x, y) and go along x first: 10 + 30 gives 40, then 20 + 40 gives 60.
  EXPECT_EQ(v[0].position, (Vector2{10, 20}));
  EXPECT_EQ(v[1].position, (Vector2{40, 20}));
  EXPECT_EQ(v[2].position, (Vector2{40, 60}));
  EXPECT_EQ(v[3].position, (Vector2{10, 60}));
  EXPECT_EQ(v[0].uv, Layer().font()->solidUv());
  EXPECT_FLOAT_EQ(v[0].color.a, 0.5f);
  // Vertex 4 is the first one after the quad, so it belongs to the text and carries the text's
  // colour.
  EXPECT_EQ(v[4].color, (Color{1, 0, 0, 1}));
}

TEST_F(ScreenDrawListTest, AlignsTextInItsBox) {
  Layer().SetRecording(true);
  const Rect box{100, 100, 400, 80};
  const Vector2 size = Layer().MeasureText("Stage 12", 32);
  for (TextAnchor a : {TextAnchor::kMiddleCenter, TextAnchor::kUpperLeft, TextAnchor::kLowerRight}) {
    Layer().Clear();
    Layer().AddText("Stage 12", box, 32, {1, 1, 1, 1}, a);
    float lo = 1e9f, hi = -1e9f;
    for (const ScreenVertex& v : Layer().vertices()) {
      lo = std::min(lo, v.position.x);
      hi = std::max(hi, v.position.x);
    }
    // Ink sits within a few pixels of the laid-out line's ends.
    const float left = box.x + (box.width - size.x) * TextAnchorX(a);
    EXPECT_NEAR(lo, left, 6.0f) << TextAnchorName(a);
    EXPECT_NEAR(hi, left + size.x, 6.0f) << TextAnchorName(a);
  }
}

TEST_F(ScreenDrawListTest, EmptiesWhenTheNextFrameBegins) {
  Layer().SetRecording(true);
  Layer().AddQuad(Rect{0, 0, 10, 10}, {1, 1, 1, 1});
  Layer().AddImage(Rect{0, 0, 10, 10}, {1, 1, 1, 1}, "icon");
  world->Frame(1.0 / 60.0);
  EXPECT_TRUE(Layer().vertices().empty());
  EXPECT_TRUE(Layer().runs().empty());
}

// Pictures break the layer into runs of one texture each, in drawing order; a
// picture's quad spans the whole picture, its top row at the top.
TEST_F(ScreenDrawListTest, PicturesSplitTheLayerIntoRunsOfOneTexture) {
  Layer().SetRecording(true);
  Layer().AddQuad(Rect{0, 0, 5, 5}, {0, 0, 0, 1});
  Layer().AddImage(Rect{10, 20, 30, 40}, {1, 1, 1, 0.5f}, "undo");
  Layer().AddImage(Rect{50, 20, 30, 40}, {1, 1, 1, 1}, "undo");
  Layer().AddImage(Rect{0, 0, 5, 5}, {1, 1, 1, 0}, "hidden");  // invisible: dropped
  Layer().AddText("OK", Rect{0, 0, 100, 40}, 20, {1, 1, 1, 1}, TextAnchor::kMiddleCenter);
  Layer().AddImage(Rect{0, 0, 5, 5}, {1, 1, 1, 1}, "retry");
  struct Expected {
    const char* image;
    size_t first, count;
  };
  // The quad takes vertices 0 to 3, the two undo pictures share 4 to 11, the two glyphs take 12 to
  // 19 and retry 20 to 23. The invisible picture neither adds vertices nor starts a run.
  const Expected expected[] = {{"", 0, 4}, {"undo", 4, 8}, {"", 12, 8}, {"retry", 20, 4}};
  const auto& runs = Layer().runs();
  ASSERT_EQ(runs.size(), std::size(expected));
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].image, expected[i].image) << "run " << i;
    EXPECT_EQ(runs[i].firstVertex, expected[i].first) << "run " << i;
    EXPECT_EQ(runs[i].vertexCount, expected[i].count) << "run " << i;
  }
  EXPECT_EQ(Layer().vertices().size(), 24u);
  const ScreenVertex* undo = &Layer().vertices()[4];
  const Vector2 corners[] = {{10, 20}, {40, 20}, {40, 60}, {10, 60}};
  // The second texture coordinate falls from 1 at y 20 to 0 at y 60, so it runs against the
  // screen's y.
  const Vector2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(undo[i].position, corners[i]) << "corner " << i;
    EXPECT_EQ(undo[i].uv, uvs[i]) << "corner " << i;
    EXPECT_FLOAT_EQ(undo[i].color.a, 0.5f);
  }
}

}  // namespace
}  // namespace vellura::test
