/*
 * Runs the OpenAL backend against a real mixer thread and checks voices, the player on top of them
 * and the world's audio device. Each test opens its own backend in SetUp and is skipped with the
 * reason if none opens. Playback moves in real time on another thread, so tests poll through
 * WaitFor for progress instead of stepping frames.
 */
#include "engine/audio/OpenAlBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// Silent mono, so the sample count is the seconds times 44100: Clip(10.0) holds 441000 samples.
std::shared_ptr<const DecodedClip> Clip(double seconds) {
  return std::make_shared<const DecodedClip>("clip", 1, 44100,
                                             std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 0));
}

// openal-soft's own null output mixes in real time without any sound card, so the
// device backend runs here too, silently.
class OpenAlBackendTest : public ::testing::Test {
 protected:
  // Has to be set before the first backend opens, hence once for the suite and not in SetUp. The
  // final 1 replaces a value already in the environment.
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
  void SetUp() override {
    std::string why_not;
    backend_ = OpenAlBackend::Open(why_not);
    if (!backend_) GTEST_SKIP() << "OpenAL: " << why_not;
  }
  // Waits for the mixer thread, with a bound so a stuck source fails the test.
  static bool WaitFor(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  std::unique_ptr<OpenAlBackend> backend_;
};

TEST_F(OpenAlBackendTest, VoiceStatesFollowTheSource) {
  auto voice = backend_->CreateVoice();
  voice->SetClip(Clip(10.0));
  EXPECT_EQ(voice->state(), VoiceState::kStopped);
  voice->Play();
  EXPECT_EQ(voice->state(), VoiceState::kPlaying);
  // Without this wait the pause could come at time 0, and the check for a frozen time would hold
  // trivially.
  ASSERT_TRUE(WaitFor([&] { return voice->time() > 0.0; })) << "the mixer never moved on";
  voice->Pause();
  EXPECT_EQ(voice->state(), VoiceState::kPaused);
  const double paused_at = voice->time();
  // Gives the mixer time to move on, so a pause that did not hold would show as a changed time.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(voice->time(), paused_at);
  voice->Resume();
  EXPECT_EQ(voice->state(), VoiceState::kPlaying);
  voice->Stop();
  EXPECT_EQ(voice->state(), VoiceState::kStopped);
  EXPECT_EQ(voice->time(), 0.0);
}

TEST_F(OpenAlBackendTest, ShortClipEndsUnlessItLoops) {
  auto once = backend_->CreateVoice();
  auto looped = backend_->CreateVoice();
  auto clip = Clip(0.03);
  once->SetClip(clip);
  looped->SetClip(clip);
  looped->SetLoop(true);
  once->Play();
  looped->Play();
  EXPECT_TRUE(WaitFor([&] { return once->state() == VoiceState::kStopped; }));
  // Checked after its twin with the same clip has run out, so looping is what keeps this voice
  // going. The stopped voice still counts below, as both objects are alive.
  EXPECT_EQ(looped->state(), VoiceState::kPlaying);
  EXPECT_EQ(backend_->VoiceCount(), 2);
}

TEST_F(OpenAlBackendTest, PlayerOneShotsOverlapOnTheDevice) {
  AudioPlayer player(*backend_);
  // Clips of 5 s outlast the calls that follow, so a change of state comes from the player and not
  // from a clip ending.
  player.SetClip(Clip(5.0));
  player.Play();
  player.PlayOneShot(Clip(5.0));
  player.PlayOneShot(Clip(5.0));
  EXPECT_EQ(player.oneShotsSounding(), 2);
  player.Pause();
  EXPECT_FALSE(player.isPlaying());
  player.UnPause();
  EXPECT_TRUE(player.isPlaying());
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(OpenAlBackendTest, WorldDeviceOpens) {
  backend_.reset();  // one device at a time
  auto world = MakeWorld();
  AudioDevice& device = world->Get<AudioDevice>();
  ASSERT_TRUE(device.OpenDevice());
  EXPECT_TRUE(device.audible());
  EXPECT_STREQ(device.backend().name(), "OpenAL");
}

}  // namespace
}  // namespace vellura::test
