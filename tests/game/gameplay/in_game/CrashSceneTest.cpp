// A crash in the real scene, as the player sees it: sparks where the
// helicopters meet from the moment they touch, and on the failure screen the
// dimming leaves the crash site undimmed while it dims the rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/StagePlay.h"
#include "app/StateDump.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDrawItem.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/Spotlit.h"
#include "game/stage/GameView.h"
#include "tests/support/TestSession.h"

namespace vellura::test {
namespace {

constexpr int kStage = 4;  // two helicopters, no pre-drawn line

SessionOptions Options() { return PhoneSession(1080, 1920); }

int ImpactsOnField(StagePlay& play) {
  int count = 0;
  const GameObject& clones = play.world().Child("App/GameMain/GameView/HelicopterControl/Clones");
  for (int i = 0; i < clones.childCount(); ++i)
    if (clones.GetChild(i).name() == "Impact" && clones.GetChild(i).activeInHierarchy()) ++count;
  return count;
}

// Whether a dark, see-through quad of the interface covers the pixel: the dim.
bool Dimmed(World& world, const Vector2& pixel) {
  for (const UiDrawItem& item : CollectUiDrawItems(world)) {
    const Rect& r = item.rect;
    const bool covers = pixel.x >= r.x && pixel.x <= r.x + r.width && pixel.y >= r.y && pixel.y <= r.y + r.height;
    const bool dim = item.kind == UiDrawKind::kImage && item.color.a > 0.3f && item.color.a < 0.9f &&
                     item.color.r + item.color.g + item.color.b < 0.1f;
    if (covers && dim) return true;
  }
  return false;
}

TEST(CrashScene, SparksShowAtOnceAndTheFailureScreenKeepsTheCrashSiteUndimmed) {
  StagePlay play(Options(), kStage);
  ASSERT_TRUE(play.RunUntilReady());
  // Each helicopter's line to the other's waiting place: they meet.
  const auto& helis = *play.View().GetHelicopter()->GetHelicopters();
  ASSERT_EQ(helis.size(), 2u);
  const Vector2 a{helis[0]->start_pos_.x, helis[0]->start_pos_.z};
  const Vector2 b{helis[1]->start_pos_.x, helis[1]->start_pos_.z};
  play.Draw({a, b});
  play.Draw({b, a});
  ASSERT_EQ(play.Mode(), GameMode::STATE::PLAY);
  ASSERT_TRUE(play.RunUntil([&] { return !DumpState(play.world())["fail_reason"].is_null(); }, 1200));
  EXPECT_EQ(play.Mode(), GameMode::STATE::PLAY) << "the stage fails a while after the crash";
  EXPECT_GE(ImpactsOnField(play), 1) << "sparks the moment they touch";

  ASSERT_TRUE(play.RunUntilResult());
  ASSERT_EQ(play.Mode(), GameMode::STATE::FAIL);
  for (int frame = 0; frame < 40; ++frame) play.Frame();  // the dim fades in
  const Ref<Spotlit> site = play.world().FindObjectOfType<Spotlit>();
  ASSERT_TRUE(site) << "the crash effect marks its site";
  const Vector3 centre = Camera::Main(play.world())->WorldToScreenPoint(site->Centre());
  EXPECT_FALSE(Dimmed(play.world(), {centre.x, centre.y})) << "the crash shows through the failure screen";
  const Vector2 far{centre.x < 540 ? 1000.0f : 80.0f, centre.y < 960 ? 1800.0f : 120.0f};
  EXPECT_TRUE(Dimmed(play.world(), far)) << "the rest of the field is dimmed";
}

}  // namespace
}  // namespace vellura::test
