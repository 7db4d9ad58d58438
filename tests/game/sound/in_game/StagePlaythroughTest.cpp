// Stage 1 played headless through the real scene, a whole frame at a time as the
// headless runner plays it: what a player hears, in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "app/StateDump.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"
#include "game/common/ProgressKeys.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundSetting.h"
#include "game/sound/SoundToggle.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using Heard = std::vector<std::string>;

struct Point {
  float x, y;
};

class StagePlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionOptions options;
    options.data_dir = DataDir();
    options.save_dir = TempDir("playthrough");
    options.echo_log = false;
    session_ = std::make_unique<GameSession>(options);
  }
  World& world() { return session_->world(); }
  void Frame(const std::vector<PointerEvent>& events = {}) { session_->Frame(1.0 / 60.0, events); }
  bool FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  nlohmann::json Dump() { return DumpState(world()); }
  std::string Mode() { return Dump()["mode"]; }
  std::string Music() { return GameSound::StateOf(world())["music"]; }
  // A tap on the middle of a control the state dump lists; false when it is not on screen.
  bool TapControl(const std::string& name) {
    const nlohmann::json dump = Dump();
    for (const auto& b : dump["buttons"]) {
      if (b["name"] != name) continue;
      const auto& r = b["rect"];
      Tap({r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2});
      return true;
    }
    return false;
  }
  void Tap(Point p) {
    Frame({{PointerEvent::Type::kDown, p.x, p.y}});
    Frame({{PointerEvent::Type::kUp, p.x, p.y}});
  }
  // A finger laid on `from`, dragged to `to` over half a second, then lifted.
  void Stroke(Point from, Point to) {
    Frame({{PointerEvent::Type::kDown, from.x, from.y}});
    constexpr int kSteps = 30;
    for (int i = 1; i <= kSteps; ++i) {
      const float f = static_cast<float>(i) / kSteps;
      Frame({{PointerEvent::Type::kMove, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}});
    }
    Frame({{PointerEvent::Type::kUp, to.x, to.y}});
  }
  // Stage 1 has one helicopter and one person of its colour.
  Point Helicopter() {
    const auto p = Dump()["helicopters"].at(0)["waiting_screen"];
    return {p[0], p[1]};
  }
  Point Person() {
    const auto p = Dump()["people"].at(0)["screen"];
    return {p[0], p[1]};
  }
  // The game from its start until the stage waits for lines, with the music
  // fully in (a player who listens before drawing).
  void ToFirstStroke() {
    ASSERT_TRUE(FramesUntil([&] { return Mode() == "IDLE" && Music() == "Play"; }, 900));
    ASSERT_EQ(Dump()["stage"], 0);
  }
  // Everything heard since the start, as "se:<effect>" and "bgm:<state>".
  // The run's error lines, for failure messages.
  std::string Errors() {
    std::string out;
    for (const LogLine& l : world().log().lines())
      if (l.level == LogLevel::kError) out += "\n  [frame " + std::to_string(l.frame) + "] " + l.text;
    return out;
  }
  Heard HeardSoFar() {
    Heard out;
    for (const auto& e : world().Child("Sound").Require<GameSound>().journal().entries())
      out.push_back(e.kind + ":" + e.name);
    return out;
  }
  int64_t FrameOf(const std::string& what) {
    for (const auto& e : world().Child("Sound").Require<GameSound>().journal().entries())
      if (e.kind + ":" + e.name == what) return e.frame;
    return -1;
  }

  std::unique_ptr<GameSession> session_;
};

TEST_F(StagePlaythroughTest, AClearedStageSoundsFromTheFirstStrokeToTheNextStage) {
  ToFirstStroke();
  const Point heli = Helicopter(), person = Person();
  // Through the person and a little past, so the flight meets them before the line ends.
  Stroke(heli, {person.x + (person.x - heli.x) * 0.15f, person.y + (person.y - heli.y) * 0.15f});
  ASSERT_TRUE(FramesUntil([&] { return Mode() == "SUCCESS"; }, 1200)) << Mode() << Errors();
  ASSERT_TRUE(FramesUntil([&] { return Music() == "Stop"; }, 120));
  Tap({540, 960});
  ASSERT_TRUE(FramesUntil([&] { return Mode() == "HOME" && Dump()["stage"] == 1; }, 300));
  ASSERT_TRUE(FramesUntil([&] { return Music() == "FadeIn"; }, 120));

  EXPECT_EQ(HeardSoFar(), (Heard{"bgm:Delay", "bgm:FadeIn", "bgm:Play",                     // the home screen on
                                 "se:line_start", "se:line_ok", "se:takeoff", "se:rescue",  // the stage
                                 "se:clear", "bgm:FadeOut", "bgm:Stop",                     // the result
                                 "bgm:Delay", "bgm:FadeIn"}));                              // the next stage
  EXPECT_EQ(FrameOf("se:line_ok"), FrameOf("se:takeoff")) << "the last line sends the flight off at once";
  EXPECT_EQ(FrameOf("se:clear"), FrameOf("bgm:FadeOut"));
  EXPECT_NEAR((FrameOf("bgm:Stop") - FrameOf("bgm:FadeOut")) / 60.0, 0.5, 1.5 / 60) << "the cleared-stage fade";
  EXPECT_EQ(Dump()["errors"], 0) << Errors();
}

TEST_F(StagePlaythroughTest, AFailedStageFadesTheMusicOutAndTheRetryBringsItBack) {
  ToFirstStroke();
  const Point heli = Helicopter();
  Stroke(heli, {heli.x + 300, heli.y});  // away from the person: the line runs out
  ASSERT_TRUE(FramesUntil([&] { return Mode() == "FAIL"; }, 1200)) << Mode() << Errors();
  const SoundBGMBase& bgm = *world().Child("Sound").Require<GameSound>().bgm_;
  EXPECT_FLOAT_EQ(bgm.fade_out_duration, bgm.BGM_FADE_OUT_TIME_DEAD);
  for (int i = 0; i < 60; ++i) Frame();  // one second of the three-second fade
  EXPECT_EQ(Music(), "FadeOut");
  Tap({540, 960});
  ASSERT_TRUE(FramesUntil([&] { return Music() == "FadeIn"; }, 120));
  EXPECT_EQ(Dump()["stage"], 0) << "the same stage again";

  EXPECT_EQ(HeardSoFar(), (Heard{"bgm:Delay", "bgm:FadeIn", "bgm:Play", "se:line_start", "se:line_ok", "se:takeoff",
                                 "se:fail", "bgm:FadeOut",      // the fade is cut short by the retry:
                                 "bgm:Delay", "bgm:FadeIn"}));  // the music resumes
  EXPECT_FLOAT_EQ(bgm.fade_in_duration, bgm.BGM_FADE_IN_TIME_UNPAUSE);
  EXPECT_EQ(Dump()["errors"], 0) << Errors();
}

TEST_F(StagePlaythroughTest, TheSwitchesOfTheSettingsPanelSilenceAStageAndBringTheSoundBackWithTheNext) {
  ToFirstStroke();
  ASSERT_TRUE(TapControl("settings"));
  ASSERT_TRUE(TapControl("music"));
  ASSERT_TRUE(TapControl("effects"));
  ASSERT_TRUE(TapControl("close"));
  EXPECT_EQ(world().Get<Store>().GetInt(ProgressKeys::kMusic), 0);
  EXPECT_EQ(world().Get<Store>().GetInt(ProgressKeys::kEffects), 0);
  const size_t switched_off = HeardSoFar().size();

  const Point heli = Helicopter(), person = Person();
  Stroke(heli, {person.x + (person.x - heli.x) * 0.15f, person.y + (person.y - heli.y) * 0.15f});
  ASSERT_TRUE(FramesUntil([&] { return Mode() == "SUCCESS"; }, 1200)) << Mode() << Errors();
  Heard heard = HeardSoFar();
  for (auto it = heard.begin() + switched_off; it != heard.end(); ++it)
    EXPECT_EQ(it->rfind("se:", 0), std::string::npos) << "heard while switched off: " << *it;
  GameSound& sound = world().Child("Sound").Require<GameSound>();
  EXPECT_FALSE(sound.bgm_->bgmSource->isPlaying());

  // On again on the success screen, which stays up: the effects' click is
  // heard, and the music waits for the next stage.
  ASSERT_TRUE(FramesUntil([&] { return Music() == "Stop"; }, 60));
  const size_t switched_on = HeardSoFar().size();
  ASSERT_TRUE(TapControl("settings"));
  ASSERT_TRUE(TapControl("music"));
  ASSERT_TRUE(TapControl("effects"));
  ASSERT_TRUE(TapControl("close"));
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_EQ(Mode(), "SUCCESS");
  Tap({540, 1400});
  ASSERT_TRUE(FramesUntil([&] { return Mode() == "HOME" && Dump()["stage"] == 1; }, 300));
  ASSERT_TRUE(FramesUntil([&] { return Music() == "FadeIn"; }, 120));
  heard = HeardSoFar();
  EXPECT_EQ(Heard(heard.begin() + switched_on, heard.end()), (Heard{"se:button", "bgm:Delay", "bgm:FadeIn"}));
  EXPECT_EQ(world().Get<Store>().GetInt(ProgressKeys::kMusic), 1);
  EXPECT_EQ(world().Get<Store>().GetInt(ProgressKeys::kEffects), 1);
  EXPECT_EQ(Dump()["errors"], 0) << Errors();
}

}  // namespace
}  // namespace vellura::test
