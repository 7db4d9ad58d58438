/*
 * Drives an AudioPlayer against a recording backend whose clock moves only when a test advances
 * it, so playing times can be checked exactly. The player keeps one voice for its clip and further
 * voices for overlapping one-shots. The tests read the player's own state and also the voices the
 * backend made, where index 0 is the clip's voice and the one-shots follow in the order their
 * voices were made.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Error.h"
#include "tests/engine/audio/TestClips.h"

namespace vellura::test {
namespace {

class AudioPlayerTest : public ::testing::Test {
 protected:
  // The backend must stay declared before the player: members are built in this order and
  // destroyed in reverse, so it is there for as long as the player that refers to it.
  RecordingBackend backend_;
  AudioPlayer player_{backend_};
  std::shared_ptr<const DecodedClip> two_seconds_ = SilentClip("two", 2.0);
  std::shared_ptr<const DecodedClip> one_second_ = SilentClip("one", 1.0);
  std::shared_ptr<const DecodedClip> half_second_ = SilentClip("half", 0.5);

  void Run(double seconds) { backend_.Update(seconds); }
  AudioVoice& clipVoice() { return *backend_.made.at(0); }
};

// One row of a running script: do the action, advance the clock, then compare. Rows share one
// player, so each starts from the state the row before it left, and moving one changes the times
// expected after it.
struct Step {
  const char* what;
  std::function<void(AudioPlayer&)> action;
  double then_run;
  bool playing;
  double time;
};

TEST_F(AudioPlayerTest, ClipFollowsPlayPauseResumeStop) {
  player_.SetClip(two_seconds_);
  const Step steps[] = {
      {"fresh", [](AudioPlayer&) {}, 0.5, false, 0.0},
      {"resume before anything played", [](AudioPlayer& p) { p.UnPause(); }, 0.5, false, 0.0},
      {"play", [](AudioPlayer& p) { p.Play(); }, 0.5, true, 0.5},
      {"pause", [](AudioPlayer& p) { p.Pause(); }, 0.7, false, 0.5},
      {"pause again", [](AudioPlayer& p) { p.Pause(); }, 0.1, false, 0.5},
      {"resume", [](AudioPlayer& p) { p.UnPause(); }, 0.25, true, 0.75},
      {"resume while playing", [](AudioPlayer& p) { p.UnPause(); }, 0.25, true, 1.0},
      {"play restarts", [](AudioPlayer& p) { p.Play(); }, 0.25, true, 0.25},
      {"stop rewinds", [](AudioPlayer& p) { p.Stop(); }, 0.5, false, 0.0},
      {"resume after stop", [](AudioPlayer& p) { p.UnPause(); }, 0.5, false, 0.0},
      {"play after stop", [](AudioPlayer& p) { p.Play(); }, 1.5, true, 1.5},
      {"runs out", [](AudioPlayer&) {}, 0.6, false, 0.0},
  };
  for (const Step& s : steps) {
    s.action(player_);
    Run(s.then_run);
    EXPECT_EQ(player_.isPlaying(), s.playing) << s.what;
    EXPECT_NEAR(player_.time(), s.time, 1e-9) << s.what;
  }
}

TEST_F(AudioPlayerTest, LoopingClipWrapsAndNeverEnds) {
  player_.SetClip(two_seconds_);
  player_.SetLoop(true);
  player_.Play();
  // Two full passes take 4 s, which leaves 0.5 s into the third.
  Run(4.5);
  EXPECT_TRUE(player_.isPlaying());
  EXPECT_NEAR(player_.time(), 0.5, 1e-9);
  // Loop is turned off while the clip plays and applies to the current pass: 1.5 s remain, so 1.6
  // s is enough to end it.
  player_.SetLoop(false);
  Run(1.6);
  EXPECT_FALSE(player_.isPlaying());
}

TEST_F(AudioPlayerTest, NewClipStopsTheOldAndNothingPlaysWithoutAClip) {
  // Playing with no clip set does nothing and raises no error, unlike a one-shot without a clip.
  player_.Play();
  EXPECT_FALSE(player_.isPlaying());
  player_.SetClip(two_seconds_);
  player_.Play();
  Run(0.5);
  player_.SetClip(one_second_);
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_EQ(player_.time(), 0.0);
  EXPECT_EQ(player_.clip(), one_second_);
}

TEST_F(AudioPlayerTest, OneShotsOverlapTheClipAndEachOther) {
  player_.SetClip(two_seconds_);
  player_.Play();
  player_.PlayOneShot(one_second_);
  player_.PlayOneShot(half_second_);
  player_.PlayOneShot(half_second_);
  EXPECT_EQ(player_.oneShotsSounding(), 3);
  Run(0.6);
  EXPECT_EQ(player_.oneShotsSounding(), 1) << "the half-second shots ended";
  EXPECT_NEAR(player_.time(), 0.6, 1e-9) << "one-shots leave the clip alone";
  player_.Play();
  EXPECT_EQ(player_.oneShotsSounding(), 1) << "restarting the clip does not cut a one-shot";
  player_.PlayOneShot(half_second_);
  // Four voices are the clip's and three for one-shots. The fourth one-shot takes over a voice
  // whose half-second shot has ended.
  EXPECT_EQ(backend_.VoiceCount(), 4) << "a finished one-shot's voice is used again";
  // Removing the clip leaves the one-shots sounding. The long one has 0.4 s left and the new one
  // 0.5 s, so after 0.45 s only the new one sounds, and 0.1 s later nothing does.
  player_.SetClip(nullptr);
  Run(0.45);
  EXPECT_EQ(player_.oneShotsSounding(), 1);
  EXPECT_TRUE(player_.isPlaying()) << "a one-shot sounds without the clip";
  Run(0.1);
  EXPECT_FALSE(player_.isPlaying());
}

TEST_F(AudioPlayerTest, PauseAndStopReachTheOneShots) {
  player_.SetClip(two_seconds_);
  player_.Play();
  player_.PlayOneShot(one_second_);
  player_.Pause();
  EXPECT_FALSE(player_.isPlaying());
  // Five seconds would have ended both sounds if the pause had not held them.
  Run(5.0);
  player_.UnPause();
  EXPECT_EQ(player_.oneShotsSounding(), 1) << "the paused one-shot resumes";
  Run(0.5);
  EXPECT_NEAR(player_.time(), 0.5, 1e-9);
  player_.Stop();
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_EQ(player_.oneShotsSounding(), 0);
}

TEST_F(AudioPlayerTest, VolumeIsClampedAndScalesOneShotsStillSounding) {
  player_.SetClip(two_seconds_);
  player_.SetVolume(0.5f);
  player_.PlayOneShot(one_second_, 0.5f);
  // Checked with ASSERT because the next line indexes the second voice.
  ASSERT_EQ(backend_.made.size(), 2u);
  AudioVoice& shot = *backend_.made[1];
  // A one-shot's gain is the player's volume times its own scale: 0.5 * 0.5 = 0.25, and 0.8 * 0.5
  // = 0.4 after the change, so the scale is kept for as long as it sounds.
  EXPECT_FLOAT_EQ(shot.gain(), 0.25f);
  player_.SetVolume(0.8f);
  EXPECT_FLOAT_EQ(clipVoice().gain(), 0.8f);
  EXPECT_FLOAT_EQ(shot.gain(), 0.4f);
  for (auto [asked, kept] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
    player_.SetVolume(asked);
    EXPECT_FLOAT_EQ(player_.volume(), kept) << asked;
    EXPECT_FLOAT_EQ(clipVoice().gain(), kept) << asked;
  }
}

TEST_F(AudioPlayerTest, TooManyOneShotsCutTheOldest) {
  for (int i = 0; i < AudioPlayer::kMaxOneShots; ++i) {
    player_.PlayOneShot(two_seconds_);
    // The small step gives each shot a different age, so there is one oldest to cut. The
    // two-second clip has to outlast the whole loop, or a voice would be free and nothing would
    // need to make way.
    Run(0.01);
  }
  AudioVoice& oldest = *backend_.made[1];
  AudioVoice& second = *backend_.made[2];
  player_.PlayOneShot(half_second_);
  EXPECT_EQ(player_.oneShotsSounding(), AudioPlayer::kMaxOneShots);
  // The extra voice is the clip's, which counts even though no clip was set here.
  EXPECT_EQ(backend_.VoiceCount(), AudioPlayer::kMaxOneShots + 1);
  EXPECT_EQ(oldest.clip(), half_second_) << "the oldest shot made way";
  EXPECT_EQ(second.clip(), two_seconds_);
}

TEST_F(AudioPlayerTest, OneShotWithoutAClipIsAnError) {
  EXPECT_THROW(player_.PlayOneShot(nullptr), EngineError);
  EXPECT_FALSE(player_.isPlaying());
}

}  // namespace
}  // namespace vellura::test
