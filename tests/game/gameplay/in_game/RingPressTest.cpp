// A press anywhere on a waiting helicopter's guide ring, out to the rim of its
// dark outline at the widest beat of its pulse, picks that helicopter, on the
// real scene's first stage on a phone and on a tablet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/StagePlay.h"
#include "engine/render/Camera.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/TestSession.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

struct ScreenSize {
  int width;
  int height;
};

SessionOptions Options(const ScreenSize& screen) {
  SessionOptions o = PhoneSession(screen.width, screen.height);
  o.echo_log = false;
  return o;
}

// The ring's outline as drawn: the flat ring mesh reaches half a unit out, scaled
// by the ring, its outline, and the pulse at its widest.
const Transform& Outline(const HelicopterAction& heli) {
  return heli.gameObject().Child("Effects/Circle01/Outline").transform();
}

float DrawnRimRadius(const HelicopterAction& heli) {
  constexpr float kRingMeshRadius = 0.5f;
  constexpr float kPulseWidest = 3.9f / 3.3f;  // the "pulse" clip's largest scale over its rest scale
  return kRingMeshRadius * Outline(heli).lossyScale().x * kPulseWidest;
}

void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class RingPress : public testing::TestWithParam<ScreenSize> {};

// Each press is on a fresh stage: a tap on a helicopter gives it a (short) line.
TEST_P(RingPress, APressOnTheRimOfTheRingPicksTheHelicopter) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    StagePlay play(Options(GetParam()), 0);
    ASSERT_TRUE(play.RunUntilReady());
    DrawLine& draw = *play.View().GetDrawLine();
    const HelicopterInfo& heli = *play.View().GetHelicopter()->GetHelicopters()->front();
    const float angle = static_cast<float>(quarter) * 1.5707963f;
    const float r = DrawnRimRadius(*heli.action_) * 0.97f;  // just inside the edge
    const Vector3 centre = Outline(*heli.action_).position();
    const Vector3 on_rim{centre.x + r * std::cos(angle), centre.y, centre.z + r * std::sin(angle)};
    const Vector3 at = Camera::Main(play.world())->WorldToScreenPoint(on_rim);
    play.Frame({{PointerEvent::Type::kDown, at.x, at.y}});
    EXPECT_TRUE(draw.is_clicked_) << "missed " << r << " units out, a quarter turn times " << quarter;
    EXPECT_EQ(draw.current_color_, heli.type);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, RingPress, testing::Values(ScreenSize{1080, 1920}, ScreenSize{1440, 1920}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace vellura::test
