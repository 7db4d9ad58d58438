/*
 * Runs the authored sound objects and their switch in a headless world and checks that the label,
 * the music state, the effects flag and the stored key agree after each click. Every Run replaces
 * the world but keeps the save folder, so a second Run starts from what the first one stored. The
 * components are registered in SetUp, before the first scene is loaded from JSON. Time passes only
 * through RunFrames, so a check right after Click sees the immediate change and a check after some
 * frames sees the finished fade or delay.
 */
#include "game/sound/SoundToggle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/common/GameEvents.h"
#include "game/common/RegisterCommon.h"
#include "game/sound/GameSound.h"
#include "game/sound/RegisterSound.h"
#include "game/sound/SoundSEBase.h"
#include "game/sound/SoundSetting.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using State = SoundBGMBase::BgmState;

// The game's sound objects and its sound switch, as authored.
constexpr const char* kScene =
    R"({"objects": [{"include": "sound/sound.json"}, {"include": "sound/sound_toggle.json"}]})";

class SoundToggleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCommonComponents();
    RegisterSoundComponents();
    RegisterUiComponents();
    save_dir_ = TempDir("toggle");
  }
  // A new run of the game on the same save folder.
  void Run() {
    // The new world is built before the assignment destroys the old one, so both exist for a
    // moment on the same folder.
    world_ = MakeWorld(save_dir_);
    const char* data = std::getenv("VELLURA_DATA");
    SceneLoader::LoadText(*world_, kScene, "scene.json", data != nullptr ? data : "data");
    RunFrames(*world_, 1);
  }
  void Click() { world_->Child("SoundToggle").Require<Button>().Click(); }
  std::string Label() { return world_->Child("SoundToggle/Label").Require<Text>().text(); }
  GameSound& Sound() { return world_->Child("Sound").Require<GameSound>(); }
  SoundBGMBase& Bgm() { return *Sound().bgm_; }
  SoundSEBase& Se() { return *Sound().se_; }
  // Scans the whole journal of the current run and keeps the last "se" entry, skipping the
  // music's. An empty string means no effect has been recorded since the run began.
  std::string LastEffect() {
    std::string last;
    for (const auto& e : Sound().journal().entries())
      if (e.kind == "se") last = e.name;
    return last;
  }

  std::string save_dir_;
  std::unique_ptr<World> world_;
};

TEST_F(SoundToggleTest, OffSilencesBothAndIsRememberedByTheNextRun) {
  Run();
  EXPECT_EQ(Label(), "SOUND ON");
  world_->Get<GameEvents>().EnterMode("Home");
  RunFrames(*world_, 400);
  // Asserted, since the fade-out below means something only if the music was really playing.
  ASSERT_EQ(Bgm().bgm_state, State::Play);

  Click();
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_FALSE(Se().enableSe);
  EXPECT_EQ(Bgm().bgm_state, State::FadeOut);
  EXPECT_EQ(LastEffect(), "") << "the click of a switch turning sound off is not heard";
  RunFrames(*world_, 30);
  EXPECT_FALSE(Bgm().bgmSource->isPlaying());

  Run();
  EXPECT_EQ(world_->Get<Store>().GetInt(SoundSetting::kKey), 0);
  EXPECT_EQ(Label(), "SOUND OFF");
  EXPECT_FALSE(Bgm().enableBGM);
  EXPECT_FALSE(Se().enableSe);
}

TEST_F(SoundToggleTest, OnBringsTheMusicBackOnlyWhileAGameWantsItAndClicks) {
  Run();
  Click();  // off before any game
  Click();  // on again: no game yet, so no music
  EXPECT_EQ(Label(), "SOUND ON");
  EXPECT_TRUE(Se().enableSe);
  EXPECT_TRUE(Bgm().enableBGM);
  EXPECT_EQ(LastEffect(), "button");
  RunFrames(*world_, 30);
  EXPECT_EQ(Bgm().bgm_state, State::Stop);

  world_->Get<GameEvents>().EnterMode("Home");
  RunFrames(*world_, 400);
  Click();
  RunFrames(*world_, 30);
  Click();
  EXPECT_EQ(Bgm().bgm_state, State::Delay) << "the game is on: the music returns";
  RunFrames(*world_, 100);
  EXPECT_EQ(Bgm().bgm_state, State::Play);
  EXPECT_TRUE(Bgm().bgmSource->isPlaying());

  // One click switches off and the next on, so the stored value ends at 1 although no music
  // returns.
  world_->Get<GameEvents>().EnterMode("Fail");
  Click();
  Click();
  RunFrames(*world_, 60);
  EXPECT_NE(Bgm().bgm_state, State::Play) << "after a result the music stays out";
  EXPECT_EQ(world_->Get<Store>().GetInt(SoundSetting::kKey), 1);
}

}  // namespace
}  // namespace vellura::test
