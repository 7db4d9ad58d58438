/*
 * Checks that text anchors convert correctly between scene JSON, enum values, names and x/y
 * offsets, and that unusable values are reported clearly. Both tests reach the codec through Read,
 * which gives it a fixed context path; ReadError wraps Read and turns a thrown SceneError into its
 * message. Valid anchors are checked in both directions, bad ones by a piece of the message
 * together with the field path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/TextAnchor.h"

namespace vellura::test {
namespace {

TextAnchor Read(const Json& j) {
  ReadContext ctx;
  ctx.where = "scene.json: T: Text.alignment_";
  TextAnchor anchor = TextAnchor::kUpperLeft;
  FieldCodec<TextAnchor>::Read(j, anchor, ctx);
  return anchor;
}

std::string ReadError(const Json& j) {
  try {
    Read(j);
  } catch (const SceneError& e) {
    return e.what();
  }
  return "";
}

// Scene files name the nine places or number them row by row from the upper
// left; both forms, the written form and the offsets must agree.
TEST(TextAnchorTest, NamesNumbersAndOffsetsOfEveryAnchor) {
  struct Case {
    const char* name;
    float x, y;
  };
  const std::vector<Case> cases = {
      {"UpperLeft", 0.0f, 1.0f},  {"UpperCenter", 0.5f, 1.0f},  {"UpperRight", 1.0f, 1.0f},
      {"MiddleLeft", 0.0f, 0.5f}, {"MiddleCenter", 0.5f, 0.5f}, {"MiddleRight", 1.0f, 0.5f},
      {"LowerLeft", 0.0f, 0.0f},  {"LowerCenter", 0.5f, 0.0f},  {"LowerRight", 1.0f, 0.0f},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The row index doubles as the enum value, so the table must stay in enum order: row 4 is
    // MiddleCenter with offsets 0.5 and 0.5.
    const auto anchor = static_cast<TextAnchor>(i);
    EXPECT_EQ(Read(c.name), anchor) << c.name;
    EXPECT_EQ(Read(static_cast<int>(i)), anchor) << c.name;
    EXPECT_EQ(TextAnchorFromName(c.name), anchor) << c.name;
    EXPECT_EQ(TextAnchorName(anchor), c.name);
    EXPECT_EQ(FieldCodec<TextAnchor>::Write(anchor), Json(c.name));
    EXPECT_EQ(TextAnchorX(anchor), c.x) << c.name;
    EXPECT_EQ(TextAnchorY(anchor), c.y) << c.name;
  }
}

TEST(TextAnchorTest, BadValuesSayWhereAndWhatIsWrong) {
  struct Case {
    Json value;
    const char* message;
  };
  // 9 and -1 sit just outside the valid range. Names are case-sensitive, and 4.0 is refused
  // although 4 is a valid index, because a JSON float does not count as a number form.
  const std::vector<Case> cases = {
      {9, "text anchor out of range 0..8"},
      {-1, "text anchor out of range 0..8"},
      {4294967300LL, "integer out of range"},  // would wrap to 4 if read as a plain int
      {"Middle", "unknown text anchor 'Middle'"},
      {"middlecenter", "unknown text anchor 'middlecenter'"},
      {4.0, "expected a text anchor such as \"MiddleCenter\""},
      {nullptr, "expected a text anchor such as \"MiddleCenter\""},
  };
  for (const Case& c : cases) {
    const std::string error = ReadError(c.value);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.value << ": " << error;
    EXPECT_NE(error.find("Text.alignment_"), std::string::npos) << c.value << ": " << error;
  }
  EXPECT_EQ(TextAnchorFromName(""), std::nullopt);
  EXPECT_EQ(TextAnchorName(static_cast<TextAnchor>(9)), "invalid");
}

}  // namespace
}  // namespace vellura::test
