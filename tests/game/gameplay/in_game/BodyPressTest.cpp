// A press on a helicopter where its body is drawn selects it, on the phone and
// tablet shapes: the camera looks down at an angle, so the body shows above the
// ground point the press reaches, and the drawing's reach around a waiting
// helicopter must cover it. Each stroke starts at the dump's "body_screen" and
// must give that helicopter, and no other, its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "tests/support/TestSession.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using Json = nlohmann::json;

struct Case {
  int width;
  int height;
  int stage;
};

constexpr int kFourColours = 14;   // four helicopters side by side
constexpr int kFiveInARow = 27;    // five helicopters three units apart, the closest of any stage
constexpr int kStrokeFrames = 20;  // a short stroke straight up the screen
constexpr float kStrokeStep = 12.0f;

SessionOptions Options(const Case& c) { return PhoneSession(c.width, c.height); }

int LinesHeld(const Json& dump) {
  int n = 0;
  for (const Json& h : dump["helicopters"]) n += h["line_points"].get<int>() > 0 ? 1 : 0;
  return n;
}

void StrokeFrom(StagePlay& play, float x, float y) {
  play.Frame({{PointerEvent::Type::kDown, x, y}});
  for (int i = 1; i <= kStrokeFrames; ++i) play.Frame({{PointerEvent::Type::kMove, x, y + kStrokeStep * i}});
  play.Frame();
  play.Frame();
  play.Frame({{PointerEvent::Type::kUp, x, y + kStrokeStep * kStrokeFrames}});
}

class BodyPress : public testing::TestWithParam<Case> {};

TEST_P(BodyPress, APressOnEachDrawnBodyStartsThatHelicoptersLine) {
  StagePlay play(Options(GetParam()), GetParam().stage);
  ASSERT_TRUE(play.RunUntilReady());
  const size_t count = DumpState(play.world())["helicopters"].size();
  ASSERT_GE(count, 4u);
  for (size_t i = 0; i < count; ++i) {
    const Json before = DumpState(play.world());
    const Json& heli = before["helicopters"][i];
    if (heli["line_points"].get<int>() > 0) continue;  // drawn beforehand
    const Json& body = heli["body_screen"];
    ASSERT_TRUE(body.is_array()) << "helicopter " << i;
    // The body shows above its waiting place, as a tilted view draws a height.
    EXPECT_GT(body[1].get<float>(), heli["waiting_screen"][1].get<float>()) << "helicopter " << i;
    StrokeFrom(play, body[0].get<float>(), body[1].get<float>());
    const Json after = DumpState(play.world());
    EXPECT_GT(after["helicopters"][i]["line_points"].get<int>(), 0) << "helicopter " << i << " was not selected";
    EXPECT_EQ(LinesHeld(after), LinesHeld(before) + 1) << "helicopter " << i << ": another took the stroke";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BodyPress,
                         testing::Values(Case{1080, 1920, kFourColours}, Case{1440, 1920, kFiveInARow},
                                         Case{720, 1280, kFiveInARow}),
                         [](const testing::TestParamInfo<Case>& info) {
                           const Case& c = info.param;
                           return std::to_string(c.width) + "x" + std::to_string(c.height) + "_stage" +
                                  std::to_string(c.stage);
                         });

}  // namespace
}  // namespace vellura::test
