/*
 * Pins down the music player's timing by running it frame by frame and comparing sampled volumes
 * with straight lines. PlayBgm leads through Delay and FadeIn to Play, and StopBgm through FadeOut
 * to Stop, where the clip is paused, so a later play resumes it with a shorter rise. The fixture
 * loads one player and runs one frame before a test begins, because the audio source exists only
 * after Start. Samples are collected until a state is reached, and their number is turned into
 * seconds.
 */
#include "game/sound/SoundBGMBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/sound/RegisterSound.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

using State = SoundBGMBase::BgmState;

constexpr double kFrame = 1.0 / 60.0;
// Must equal max_bgm_vol in the scene text below.
constexpr float kMax = 0.8f;
// One frame's worth of the 5 s and 1 s rises, and of a 3 s fall.
constexpr float kTolerance = 1e-4f;

struct Sample {
  State state;
  float volume;
  bool playing;
  double clip_time;
};

class SoundBGMBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSoundComponents();
    world_ = MakeWorld();
    SceneLoader::LoadText(*world_, R"({"objects": [{"name": "BGM", "components": [
        {"type": "SoundBGMBase", "bgm": "music", "max_bgm_vol": 0.8}]}]})",
                          "scene.json", ".");
    // A plain pointer into world_, valid only while that world lives.
    bgm_ = &world_->Child("BGM").Require<SoundBGMBase>();
    RunFrames(*world_, 1);  // Start adds the source
  }
  AudioSource& Source() { return *bgm_->bgmSource; }
  // Runs the frame first and samples afterwards, so element j of a list shows the state after j +
  // 1 frames; the expected lines below count on that.
  Sample Frame() {
    RunFrames(*world_, 1);
    return {bgm_->bgm_state, Source().volume(), Source().isPlaying(), Source().time()};
  }
  std::vector<Sample> Frames(int n) {
    std::vector<Sample> out;
    for (int i = 0; i < n; ++i) out.push_back(Frame());
    return out;
  }
  // Frames until the state is `state`, at most `limit`; the samples on the way.
  std::vector<Sample> Until(State state, int limit) {
    std::vector<Sample> out;
    // The sample that reaches the state is included as the last one. Running into the limit
    // reports nothing here, so it is up to the caller to check.
    while (static_cast<int>(out.size()) < limit) {
      out.push_back(Frame());
      if (out.back().state == state) break;
    }
    return out;
  }
  void ToFullVolume() {
    bgm_->PlayBgm();
    // The delay and the rise take 5.5 s, about 330 frames.
    Until(State::Play, 400);
    ASSERT_EQ(bgm_->bgm_state, State::Play);
  }

  std::unique_ptr<World> world_;
  SoundBGMBase* bgm_ = nullptr;
};

// Every frame of a rise from the frame the delay ended: linear, ending exactly
// at the top, then held.
void ExpectRise(const std::vector<Sample>& rise, double seconds) {
  const size_t frames = rise.size();
  // The slack is there because summed frame times may cross the limit a frame early or late.
  EXPECT_NEAR(frames * kFrame, seconds, 1.5 * kFrame) << "length of the rise";
  // The last sample is left out because it already belongs to Play. Halfway through a 5 s rise, j
  // = 149 expects 0.8 x 150 / 300 = 0.4.
  for (size_t j = 0; j + 1 < frames; ++j) {
    EXPECT_EQ(rise[j].state, State::FadeIn) << j;
    EXPECT_NEAR(rise[j].volume, kMax * (j + 1) * kFrame / seconds, kTolerance) << "frame " << j;
    EXPECT_TRUE(rise[j].playing);
  }
  EXPECT_EQ(rise.back().state, State::Play);
  EXPECT_FLOAT_EQ(rise.back().volume, kMax);
}

TEST_F(SoundBGMBaseTest, StartMakesALoopingSourceWithTheClipThatStaysQuiet) {
  EXPECT_EQ(Source().clip().name(), "music");
  EXPECT_TRUE(Source().loop());
  EXPECT_FALSE(Source().isPlaying());
  // The scene's one component plus the source that Start added.
  EXPECT_EQ(world_->Child("BGM").components().size(), 2u);
  RunFrames(*world_, 60);
  EXPECT_FALSE(Source().isPlaying());
  EXPECT_EQ(bgm_->bgm_state, State::Stop);
}

TEST_F(SoundBGMBaseTest, PlayGivesHalfASecondOfSilenceThenAFiveSecondLinearRise) {
  bgm_->PlayBgm();
  EXPECT_EQ(bgm_->bgm_state, State::Delay);
  const std::vector<Sample> delay = Until(State::FadeIn, 60);
  EXPECT_NEAR(delay.size() * kFrame, 0.5, 1.5 * kFrame);
  for (size_t i = 0; i + 1 < delay.size(); ++i) {
    EXPECT_EQ(delay[i].state, State::Delay);
    EXPECT_FALSE(delay[i].playing) << "silent during the delay, frame " << i;
  }
  // The clip starts from its beginning at volume 0 on the frame the delay ends.
  EXPECT_TRUE(delay.back().playing);
  EXPECT_FLOAT_EQ(delay.back().volume, 0.0f);
  EXPECT_NEAR(delay.back().clip_time, 0.0, 1e-9);
  EXPECT_TRUE(bgm_->isPlayingBGM);

  ExpectRise(Until(State::Play, 400), 5.0);
  for (const Sample& s : Frames(120)) {
    EXPECT_EQ(s.state, State::Play);
    EXPECT_FLOAT_EQ(s.volume, kMax);
  }
}

TEST_F(SoundBGMBaseTest, StopForThreeSecondsFallsToSilenceAndTheNextPlayResumesWithAOneSecondRise) {
  ToFullVolume();
  bgm_->StopBgm(3.0f);
  const std::vector<Sample> fall = Until(State::Stop, 400);
  EXPECT_NEAR(fall.size() * kFrame, 3.0, 1.5 * kFrame);
  for (size_t j = 0; j + 1 < fall.size(); ++j) {
    EXPECT_EQ(fall[j].state, State::FadeOut);
    EXPECT_NEAR(fall[j].volume, kMax * (1.0 - (j + 1) * kFrame / 3.0), kTolerance) << "frame " << j;
  }
  EXPECT_FLOAT_EQ(fall.back().volume, 0.0f);
  EXPECT_FALSE(fall.back().playing) << "paused at the end of the fade";
  const double paused_at = fall.back().clip_time;
  // The clip ran through the 5 s rise and the 3 s fall; the delay does not count because it was
  // not playing yet.
  EXPECT_GT(paused_at, 8.0);

  bgm_->PlayBgm();
  const std::vector<Sample> delay = Until(State::FadeIn, 60);
  EXPECT_NEAR(delay.size() * kFrame, 0.5, 1.5 * kFrame);
  for (size_t i = 0; i + 1 < delay.size(); ++i) EXPECT_FALSE(delay[i].playing);
  EXPECT_TRUE(delay.back().playing);
  EXPECT_NEAR(delay.back().clip_time, paused_at, 1e-9) << "resumed where it was, not from the start";
  ExpectRise(Until(State::Play, 120), 1.0);
}

TEST_F(SoundBGMBaseTest, AFadeOutBelowItsLineKeepsTheVolumeUntilTheLineComesDown) {
  bgm_->PlayBgm();
  Until(State::FadeIn, 60);
  Frames(150);  // half of the 5 s rise
  const float half = Source().volume();
  ASSERT_NEAR(half, kMax / 2, 0.01f);

  bgm_->StopBgm(3.0f);
  const std::vector<Sample> fall = Until(State::Stop, 400);
  int frames_held = 0;
  for (size_t j = 0; j < fall.size(); ++j) {
    // The volume is the lower of the held level and a line that starts at the top: it stays near
    // 0.4 until 0.8 x (1 - t / 3) gets there at t = 1.5 s. The max covers a last frame past the
    // end, where the line would be negative.
    const float line = std::max(0.0f, static_cast<float>(kMax * (1.0 - (j + 1) * kFrame / 3.0)));
    EXPECT_NEAR(fall[j].volume, std::min(half, line), kTolerance) << "frame " << j;
    if (fall[j].volume == half) ++frames_held;
  }
  // The line starts at the top and meets the held level after 1.5 s.
  EXPECT_NEAR(frames_held * kFrame, 1.5, 1.5 * kFrame);
  EXPECT_FLOAT_EQ(fall.back().volume, 0.0f);
}

TEST_F(SoundBGMBaseTest, PlayDuringARiseOrWhilePlayingPausesAtOnceAndStartsOverFromTheDelay) {
  ToFullVolume();
  bgm_->PlayBgm();
  EXPECT_EQ(bgm_->bgm_state, State::Delay);
  EXPECT_FALSE(Source().isPlaying()) << "paused at once";
  Until(State::FadeIn, 60);
  Frames(20);
  bgm_->PlayBgm();
  EXPECT_FALSE(Source().isPlaying());
  Until(State::FadeIn, 60);
  // One second, not five, since the clip was only paused and is resumed.
  ExpectRise(Until(State::Play, 120), 1.0);
}

TEST_F(SoundBGMBaseTest, TheSwitchFadesOutInAFifthOfASecondAndBlocksPlayButNotStop) {
  ToFullVolume();
  bgm_->SetEnableBgm(false);
  EXPECT_FALSE(bgm_->enableBGM);
  EXPECT_EQ(bgm_->bgm_state, State::FadeOut);
  EXPECT_FLOAT_EQ(bgm_->fade_out_duration, 0.2f);
  EXPECT_NEAR(Until(State::Stop, 60).size() * kFrame, 0.2, 1.5 * kFrame);
  EXPECT_FALSE(Source().isPlaying());

  bgm_->PlayBgm();
  EXPECT_EQ(bgm_->bgm_state, State::Stop) << "no music while switched off";
  // Stopping a player that is already in Stop still enters FadeOut, so it has to run back to Stop
  // before the next part.
  bgm_->StopBgm(1.0f);
  EXPECT_EQ(bgm_->bgm_state, State::FadeOut) << "stopping works whatever the switch";
  Until(State::Stop, 120);

  bgm_->SetEnableBgm(true);
  // Two seconds, well past the half-second delay, so a start would show.
  Frames(120);
  EXPECT_EQ(bgm_->bgm_state, State::Stop) << "switching on starts nothing by itself";
  EXPECT_FALSE(Source().isPlaying());
  bgm_->PlayBgm();
  EXPECT_EQ(bgm_->bgm_state, State::Delay);
}

TEST_F(SoundBGMBaseTest, ZeroFadeTimesFromTheSceneJumpInsteadOfDividingByZero) {
  bgm_->BGM_DELAY_TIME = 0.0f;
  bgm_->BGM_FADE_IN_TIME = 0.0f;
  bgm_->PlayBgm();
  // With both times at zero the player still takes one state per frame: the first ends the delay,
  // the second ends the rise at full volume.
  EXPECT_EQ(Frame().state, State::FadeIn);
  const Sample up = Frame();
  EXPECT_EQ(up.state, State::Play);
  EXPECT_FLOAT_EQ(up.volume, kMax);
  bgm_->StopBgm(0.0f);
  const Sample down = Frame();
  EXPECT_EQ(down.state, State::Stop);
  EXPECT_FLOAT_EQ(down.volume, 0.0f);
}

}  // namespace
}  // namespace vellura::test
