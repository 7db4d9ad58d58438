/*
 * Tests the effect player through a small subclass that counts its hooks. A table of effects is
 * written as JSON and loaded with the scene; Start then adds one audio source before it calls
 * Init. PlaySE finds an entry by exact name and sounds it on that shared source, so several
 * effects can run together. Timing checks rest on the lengths of the two clips used and on 60
 * frames per second.
 */
#include "game/sound/SoundSEBase.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/sound/RegisterSound.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// A game's own effect player: what it sees of the base class's start-up order.
class CountingSE : public SoundSEBase {
 public:
  void Init() override {
    ++inits;
    // Records whether Start had the source ready by the time it called the hook.
    source_ready_at_init = static_cast<bool>(seSource);
  }
  void Step() override { ++steps; }
  int inits = 0;
  int steps = 0;
  bool source_ready_at_init = false;
};

class SoundSEBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSoundComponents();
    // The scene text names this type, so it has to be registered before Load runs.
    ComponentRegistry::Instance().Add<CountingSE>("CountingSE");
    world_ = MakeWorld();
  }
  // "button" lasts 0.32 s, "clear" 2.15 s.
  CountingSE& Load(const std::string& table) {
    // The table is pasted in as a JSON array. The frame afterwards runs Start, so the caller gets
    // a player that has its source and has taken one Step.
    SceneLoader::LoadText(*world_,
                          R"({"objects": [{"name": "SE", "components": [
        {"type": "CountingSE", "se_list": )" +
                              table + "}]}]}",
                          "scene.json", ".");
    RunFrames(*world_, 1);
    return world_->Child("SE").Require<CountingSE>();
  }
  bool Sounding(SoundSEBase& se) { return se.seSource->isPlaying(); }

  std::unique_ptr<World> world_;
};

TEST_F(SoundSEBaseTest, StartAddsTheSharedSourceThenCallsInitOnceAndStepRunsEachFrame) {
  CountingSE& se = Load("[]");
  EXPECT_TRUE(se.source_ready_at_init);
  EXPECT_EQ(se.inits, 1);
  RunFrames(*world_, 9);
  EXPECT_EQ(se.inits, 1);
  // One step from the frame in Load and nine from here: Step already runs on the frame of Start.
  EXPECT_EQ(se.steps, 10);
  EXPECT_FALSE(Sounding(se));
}

TEST_F(SoundSEBaseTest, TheFirstOfTwoEntriesWithOneNameIsPlayedAtItsVolume) {
  CountingSE& se = Load(R"([{"name": "hit", "vol": 0.3, "clip": "button"},
                            {"name": "hit", "vol": 0.9, "clip": "clear"}])");
  EXPECT_EQ(se.FindSeInfo("hit"), &se.se_list[0]);
  for (int round = 0; round < 2; ++round) {
    // The second round shows that the entry can be played again after it ended.
    se.PlaySE("hit");
    EXPECT_FLOAT_EQ(se.seSource->volume(), 0.3f);
    EXPECT_TRUE(Sounding(se));
    RunFrames(*world_, 30);  // 0.5 s: the short clip is over, the long one would not be
    EXPECT_FALSE(Sounding(se)) << "round " << round;
  }
}

TEST_F(SoundSEBaseTest, AnUnknownNameLogsItAndPlaysNothing) {
  CountingSE& se = Load(R"([{"name": "click", "vol": 1.0, "clip": "button"}])");
  world_->log().ClearCapture();
  se.PlaySE("Click");  // names compare exactly
  ASSERT_EQ(world_->log().lines().size(), 1u);
  EXPECT_EQ(world_->log().lines()[0].text, "================ SE NOT FOUND [Click]");
  EXPECT_EQ(world_->log().lines()[0].level, LogLevel::kInfo);
  EXPECT_FALSE(Sounding(se));
  EXPECT_EQ(se.FindSeInfo("Click"), nullptr);
}

TEST_F(SoundSEBaseTest, EffectsOverlapInsteadOfCuttingEachOther) {
  CountingSE& se = Load(R"([{"name": "long", "vol": 0.5, "clip": "clear"},
                            {"name": "short", "vol": 1.0, "clip": "button"}])");
  se.PlaySE("long");
  RunFrames(*world_, 6);
  se.PlaySE("short");
  // Now 66 frames, or 1.1 s, in: the short effect ended at 0.42 s and the long one lasts until
  // 2.15 s. After 90 more frames, at 2.6 s, both are over.
  RunFrames(*world_, 60);
  EXPECT_TRUE(Sounding(se)) << "the long effect still sounds after the short one";
  RunFrames(*world_, 90);
  EXPECT_FALSE(Sounding(se));
}

TEST_F(SoundSEBaseTest, SwitchingEffectsOffCutsWhatSoundsAndIgnoresLaterCalls) {
  CountingSE& se = Load(R"([{"name": "long", "vol": 0.5, "clip": "clear"}])");
  se.PlaySE("long");
  ASSERT_TRUE(Sounding(se));
  se.SetEnableSe(false);
  EXPECT_FALSE(Sounding(se));
  world_->log().ClearCapture();
  se.PlaySE("long");
  // This name would log a line if the lookup ran, which gives the empty log below its meaning.
  se.PlaySE("missing");
  EXPECT_FALSE(Sounding(se));
  EXPECT_TRUE(world_->log().lines().empty()) << "switched off, not even the lookup runs";
  se.SetEnableSe(true);
  se.PlaySE("long");
  EXPECT_TRUE(Sounding(se));
}

TEST_F(SoundSEBaseTest, AMissingSoundIsReportedAtStartByItsEntryAndTheOthersStillLoad) {
  CountingSE& se = Load(R"([{"name": "gone", "vol": 1.0, "clip": "no_such_sound"},
                            {"name": "click", "vol": 1.0, "clip": "button"}])");
  ASSERT_EQ(world_->log().CountErrors(), 1);
  // The error is the last line logged, and it names both the table entry and the file built from
  // the clip name.
  const std::string& line = world_->log().lines().back().text;
  EXPECT_NE(line.find("'gone'"), std::string::npos) << line;
  EXPECT_NE(line.find("no_such_sound.ogg"), std::string::npos) << line;
  EXPECT_EQ(se.inits, 1);
  se.PlaySE("click");
  EXPECT_TRUE(Sounding(se));
}

}  // namespace
}  // namespace vellura::test
