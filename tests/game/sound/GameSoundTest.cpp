/*
 * Checks the path from a game moment to a sound: an event or a mode change goes through GameEvents
 * to GameSound, which looks up its cues and passes them to the effect player or the music player.
 * Most tests boot the game's own sound scene, fire events and read back the effect journal and the
 * music state; two load small scenes of their own to reach error cases. Effects are expected as
 * soon as the call returns, while music needs frames to get through its delay and fades.
 */
#include "game/sound/GameSound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "game/common/GameEvents.h"
#include "game/sound/RegisterSound.h"
#include "game/sound/SoundSEBase.h"
#include "game/sound/SoundSetting.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using State = SoundBGMBase::BgmState;

// The game's own sound objects, as authored in data/sound/sound.json.
class GameSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSoundComponents();
    save_dir_ = TempDir("sound");
  }
  void Boot(int stored_setting = -1) {
    world_ = MakeWorld(save_dir_);
    // Written before the scene loads, so that the sound objects find it as a setting left by an
    // earlier run. The default of -1 leaves the key out altogether.
    if (stored_setting >= 0) world_->Get<Store>().SetInt(SoundSetting::kKey, stored_setting);
    SceneLoader::LoadText(*world_, R"({"objects": [{"include": "sound/sound.json"}]})", "scene.json", DataDir());
    RunFrames(*world_, 1);
    // Drops the lines written while loading and starting, so a test that looks at the log sees
    // only its own.
    world_->log().ClearCapture();
  }
  GameSound& Sound() { return world_->Child("Sound").Require<GameSound>(); }
  SoundBGMBase& Bgm() { return *Sound().bgm_; }
  GameEvents& Events() { return world_->Get<GameEvents>(); }
  // The effects heard since the last call.
  std::vector<std::string> NewEffects() {
    std::vector<std::string> out;
    const auto& entries = Sound().journal().entries();
    for (size_t i = seen_; i < entries.size(); ++i)
      if (entries[i].kind == "se") out.push_back(entries[i].name);
    // Moves past entries of other kinds too. Reading consumes: a second call without new sounds
    // returns an empty list.
    seen_ = entries.size();
    return out;
  }
  void RunUntil(State state, int limit) {
    for (int i = 0; i < limit && Bgm().bgm_state != state; ++i) RunFrames(*world_, 1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Bgm().bgm_state, state);
  }

  std::string save_dir_;
  std::unique_ptr<World> world_;
  size_t seen_ = 0;
};

TEST_F(GameSoundTest, EachMomentOfAStageSoundsItsOwnEffect) {
  Boot();
  struct Case {
    const char* event;
    bool is_mode;
    const char* effect;
  };
  const Case cases[] = {
      {"line_start", false, "line_start"},
      {"line_ok", false, "line_ok"},
      {"Play", true, "takeoff"},
      {"rescue", false, "rescue"},
      {"crash", false, "crash"},
      {"Success", true, "clear"},
      {"Fail", true, "fail"},
      {"button", false, "button"},
  };
  for (const Case& c : cases) {
    if (c.is_mode) {
      Events().EnterMode(c.event);
    } else {
      Events().Emit(c.event);
    }
    // Read before another frame runs, so the cue has to sound inside the EnterMode or Emit call
    // itself.
    EXPECT_EQ(NewEffects(), std::vector<std::string>{c.effect}) << c.event;
    EXPECT_TRUE(Sound().se_->seSource->isPlaying()) << c.event;
    RunFrames(*world_, 1);
  }
  // gtest evaluates the message only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(world_->log().lines().empty()) << world_->log().lines().front().text;
}

TEST_F(GameSoundTest, MusicComesWithTheHomeScreenAndFadesOutOnEachResult) {
  Boot();
  EXPECT_EQ(Bgm().bgm_state, State::Stop) << "no music before a game starts";
  Events().EnterMode("Home");
  EXPECT_EQ(Bgm().bgm_state, State::Delay);
  RunUntil(State::Play, 400);
  Events().EnterMode("Idle");
  Events().EnterMode("Play");
  Events().EnterMode("Home");  // the reset button during the flight
  EXPECT_EQ(Bgm().bgm_state, State::Play) << "a restart keeps the music going";

  Events().EnterMode("Fail");
  EXPECT_EQ(Bgm().bgm_state, State::FadeOut);
  EXPECT_FLOAT_EQ(Bgm().fade_out_duration, Bgm().BGM_FADE_OUT_TIME_DEAD);
  RunFrames(*world_, 60);
  Events().EnterMode("Home");  // a tap on the failure screen, mid-fade
  EXPECT_EQ(Bgm().bgm_state, State::Delay);
  // 120 frames are 2 s: room for the half-second delay and one-second rise that SoundBGMBaseTest
  // measures after a pause, but not for the five-second first rise.
  RunUntil(State::Play, 120);

  Events().EnterMode("Play");
  Events().EnterMode("Success");
  EXPECT_EQ(Bgm().bgm_state, State::FadeOut);
  EXPECT_FLOAT_EQ(Bgm().fade_out_duration, Bgm().BGM_FADE_OUT_TIME_CLEAR);
  RunUntil(State::Stop, 60);
  EXPECT_EQ(nlohmann::json(GameSound::StateOf(*world_)["music"]), "Stop");
}

// Two rules meet here. The second crash falls in the same frame as the first and is dropped, while
// the one after RunFrames sounds; the second Fail stays silent even a frame later, because the
// mode is already Fail.
TEST_F(GameSoundTest, ARepeatedModeOrASecondContactInOneFrameSoundsOnce) {
  Boot();
  Events().EnterMode("Play");
  Events().Emit("crash");
  Events().Emit("crash");
  Events().EnterMode("Fail");
  RunFrames(*world_, 1);
  Events().Emit("crash");
  Events().EnterMode("Fail");
  EXPECT_EQ(NewEffects(), (std::vector<std::string>{"takeoff", "crash", "fail", "crash"}));
}

TEST_F(GameSoundTest, AnEventWithoutACueIsSilentAndAFailingListenerLeavesTheOthersAndTheCaller) {
  Boot();
  Events().Emit("no_such_moment");
  EXPECT_TRUE(NewEffects().empty());
  EXPECT_TRUE(world_->log().lines().empty());

  int heard_after = 0;
  // The throwing listener is registered between GameSound and the counter, so the test shows that
  // delivery goes on past it and that the exception ends up as one logged error instead of
  // reaching Emit's caller.
  Events().Listen([](const std::string&) { throw EngineError("broken speaker"); });
  Events().Listen([&](const std::string&) { ++heard_after; });
  Events().Emit("rescue");
  EXPECT_EQ(heard_after, 1);
  EXPECT_EQ(NewEffects(), std::vector<std::string>{"rescue"});
  ASSERT_EQ(world_->log().CountErrors(), 1);
  EXPECT_NE(world_->log().lines().back().text.find("'rescue'"), std::string::npos);
  EXPECT_NE(world_->log().lines().back().text.find("broken speaker"), std::string::npos);
}

TEST_F(GameSoundTest, ACueForAnEffectMissingFromTheTableLogsItAndTheNextCueStillSounds) {
  world_ = MakeWorld();
  // Two cues answer the same event, and the first names an effect that se_list lacks. It leaves a
  // log line and no journal entry, and the second is still played.
  SceneLoader::LoadText(*world_, R"({"objects": [{"name": "Sound",
      "components": [{"type": "GameSound", "bgm_": "Sound/BGM", "se_": "Sound/SE", "cues_": [
          {"event_": "rescue", "se_": "cheer"}, {"event_": "rescue", "se_": "rescue"}]}],
      "children": [
        {"name": "BGM", "components": [{"type": "SoundBGMBase"}]},
        {"name": "SE", "components": [{"type": "SoundSEBase", "se_list": [
            {"name": "rescue", "vol": 1.0, "clip": "rescue"}]}]}]}]})",
                        "scene.json", ".");
  RunFrames(*world_, 1);
  Events().Emit("rescue");
  EXPECT_TRUE(world_->log().Contains("================ SE NOT FOUND [cheer]"));
  EXPECT_EQ(NewEffects(), std::vector<std::string>{"rescue"});
}

TEST_F(GameSoundTest, AnUnknownMusicWordIsASceneErrorNamingTheField) {
  world_ = MakeWorld();
  try {
    SceneLoader::LoadText(*world_, R"({"objects": [{"name": "Sound", "components": [
        {"type": "GameSound", "cues_": [{"event_": "Home", "music_": "loud"}]}]}]})",
                          "scene.json", ".");
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    const std::string what = e.what();
    // The message has to give the path to the field, index included, and the words it accepts:
    // stop_dead occurs nowhere in the scene text.
    EXPECT_NE(what.find("cues_[0].music_"), std::string::npos) << what;
    EXPECT_NE(what.find("\"stop_dead\""), std::string::npos) << what;
  }
}

TEST_F(GameSoundTest, SoundSwitchedOffInAnEarlierRunStaysOffFromTheStart) {
  Boot(0);
  EXPECT_FALSE(Bgm().enableBGM);
  EXPECT_FALSE(Sound().se_->enableSe);
  Events().EnterMode("Home");
  Events().Emit("line_start");
  RunFrames(*world_, 60);
  EXPECT_EQ(Bgm().bgm_state, State::Stop);
  EXPECT_TRUE(NewEffects().empty());
  EXPECT_EQ(GameSound::StateOf(*world_)["enabled"], false);
}

TEST_F(GameSoundTest, WithoutAStoredSettingNothingIsTouched) {
  Boot();
  EXPECT_TRUE(Bgm().enableBGM);
  EXPECT_EQ(Bgm().bgm_state, State::Stop);
  // Booting may read the setting but must not write a default.
  EXPECT_FALSE(world_->Get<Store>().HasKey(SoundSetting::kKey));
}

}  // namespace
}  // namespace vellura::test
