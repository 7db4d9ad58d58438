#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldList.h"

namespace vellura::test {
namespace {

// Fields of a base and of the class itself, declared out of their order in
// memory, plain ones beside each other and beside members that are not fields.
struct SampleBase {
  virtual ~SampleBase() = default;
  int unlisted_in_base = 0;
  float speed = 0.0f;
};

struct Sample : SampleBase {
  bool a = false;
  bool b = false;
  uint8_t c = 0;
  int unlisted = 0;
  std::string label;
  Vector3 at{0.0f, 0.0f, 0.0f};
  Color tint;
  int also_unlisted = 0;
  std::vector<Vector3> points;

  static void Describe(FieldList<Sample>& f) {
    f.Field("tint", &Sample::tint).Field("a", &Sample::a).Field("label", &Sample::label);
    f.Field("c", &Sample::c).Field("speed", &Sample::speed).Field("at", &Sample::at);
    f.Field("b", &Sample::b).Field("points", &Sample::points).Field("a_again", &Sample::a);
  }
};

TEST(FieldListTest, CopyWritesEveryFieldAndNothingElse) {
  FieldList<Sample> fields;
  Sample::Describe(fields);
  Sample src;
  src.unlisted_in_base = 11;
  src.speed = 2.5f;
  src.a = true;
  src.b = true;
  src.c = 200;
  src.unlisted = 12;
  src.label = "a label long enough to live on the heap, not in the string itself";
  src.at = {1.0f, -2.0f, 3.0f};
  src.tint = Color{0.1f, 0.2f, 0.3f, 0.4f};
  src.also_unlisted = 13;
  src.points = {{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}};
  Sample dst;
  dst.unlisted_in_base = -1;
  dst.unlisted = -2;
  dst.also_unlisted = -3;

  fields.CopyAll(src, dst, CopyContext{});

  EXPECT_EQ(dst.speed, 2.5f);
  EXPECT_TRUE(dst.a);
  EXPECT_TRUE(dst.b);
  EXPECT_EQ(dst.c, 200);
  EXPECT_EQ(dst.label, src.label);
  EXPECT_NE(dst.label.data(), src.label.data());  // its own copy, not the same bytes
  EXPECT_EQ(dst.at, src.at);
  EXPECT_EQ(dst.tint, src.tint);
  EXPECT_EQ(dst.points, src.points);
  EXPECT_EQ(dst.unlisted_in_base, -1);
  EXPECT_EQ(dst.unlisted, -2);
  EXPECT_EQ(dst.also_unlisted, -3);
  // The copy's own members survive the source going away.
  src = Sample{};
  EXPECT_EQ(dst.points.size(), 2u);
  EXPECT_EQ(dst.label.substr(0, 7), "a label");
}

}  // namespace
}  // namespace vellura::test
