// The fleet's guide effects: shown or hidden by colour, or on every helicopter,
// and never shown again on a helicopter that already holds its line.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "tests/support/game/MiniGame.h"

namespace vellura::test {
namespace {

// Red, blue, green, green, purple; blue and the second green hold lines.
const int kColors[] = {0, 1, 2, 2, 3};
const bool kHoldsLine[] = {false, true, false, true, false};
constexpr int kCount = 5;

MiniGame::Options Fleet() {
  std::string helis;
  for (int i = 0; i < kCount; ++i) helis += (i == 0 ? "" : ", ") + Heli(kColors[i], -6.0f + 3.0f * i, -6);
  MiniGame::Options o;
  o.stages = {{Record("[" + helis + "]", "[" + Person(3, 5, 9) + "]")}};
  return o;
}

// The guide effect is its animator and its circle, switched together.
void SetGuide(HelicopterAction& heli, bool shown) {
  heli.effect_->Require<Animator>().SetEnabled(shown);
  heli.effect_->Child("Circle01").SetActive(shown);
}

TEST(HelicopterFleetEffects, TheGuideFollowsTheColourAskedForAndStaysOffWhereALineIsHeld) {
  struct Case {
    int color;
    bool flg;
    std::vector<bool> shown;  // after the call, from the opposite of flg
  };
  const Case cases[] = {
      {4, false, {false, false, false, false, false}},  // every helicopter, line or not
      {4, true, {true, false, true, false, true}},      // only those still waiting for a line
      {2, true, {false, false, true, false, false}},    // the green one without a line
      {2, false, {true, true, false, false, true}},     // both greens, in list order
      {0, true, {true, false, false, false, false}},
      {1, true, {false, false, false, false, false}},  // blue holds its line
      {3, false, {true, true, true, true, false}},
      {-1, true, {false, false, false, false, false}},  // a colour nobody has
      {-1, false, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    MiniGame g(Fleet());
    g.StartAndWaitForLines();
    for (int i = 0; i < kCount; ++i) {
      HelicopterAction& heli = g.heli(i);
      if (kHoldsLine[i]) heli.SetLineParent(&g.world().CreateObject("TestLine", g.draw().clones_.get()));
      SetGuide(heli, !c.flg);
    }
    g.fleet().ChangeDisplayEffect(c.color, c.flg);
    for (int i = 0; i < kCount; ++i) {
      GameObject& effect = *g.heli(i).effect_;
      const bool shown = c.shown[static_cast<size_t>(i)];
      EXPECT_EQ(effect.Require<Animator>().enabled(), shown) << c.color << " " << c.flg << ", helicopter " << i;
      EXPECT_EQ(effect.Child("Circle01").activeSelf(), shown) << c.color << " " << c.flg << ", helicopter " << i;
    }
  }
}

}  // namespace
}  // namespace vellura::test
