/*
 * Drives an AudioSource component inside a test world and checks what plays, what gets reported
 * and what survives hiding, a missing sound or copying. The fixture makes a new world before each
 * test; Load adds an object named Sound from scene text and Source looks it up by that name, so
 * Load has to come first. Clips come either by name from the sound files or from one_second_,
 * which is made in code. Playback moves on through RunFrames, so expected times are counted in
 * frames.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/support/SceneErrors.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// The frame length the time checks assume for RunFrames: 6 frames should put a source at 0.1 s.
constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAudioComponents();
    world_ = MakeWorld();
  }
  // The components text is spliced unescaped into a JSON array, so it must be valid JSON objects,
  // with commas between them if there are several.
  void Load(const std::string& components, bool active = true) {
    SceneLoader::LoadText(*world_,
                          R"({"objects": [{"name": "Sound", "active": )" + std::string(active ? "true" : "false") +
                              R"(, "components": [)" + components + "]}]}",
                          "scene.json", ".");
  }
  AudioSource& Source() { return world_->Child("Sound").Require<AudioSource>(); }
  // Falls back to "(loaded)" when no error came, a text that holds none of the expected messages,
  // so a load that wrongly succeeds fails the test.
  std::string LoadError(const std::string& components) {
    const std::string error = SceneErrorOf([&] { Load(components); });
    return error.empty() ? "(loaded)" : error;
  }

  std::unique_ptr<World> world_;
  std::shared_ptr<const DecodedClip> one_second_ = SilentClip("one", 1.0);
};

TEST_F(AudioSourceTest, SceneSourceLoadsItsClipByNameAndPlaysOnAwake) {
  Load(R"({"type": "AudioSource", "clip_": "button", "loop_": true, "volume_": 0.5})");
  AudioSource& s = Source();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(s.loop());
  EXPECT_FLOAT_EQ(s.volume(), 0.5f);
  const double length = s.clip().length(*world_);
  EXPECT_GT(length, 0.1);
  RunFrames(*world_, 6);
  EXPECT_NEAR(s.time(), 6 * kFrame, 1e-9);
  // The cast rounds down, so the extra 3 frames make sure the end is passed: a clip of 0.51 s is
  // 30.6 frames, which gives 30 + 3 = 33 frames or 0.55 s.
  const int frames_past_end = static_cast<int>(length / kFrame) + 3;
  RunFrames(*world_, frames_past_end);
  EXPECT_TRUE(s.isPlaying()) << "a looping clip goes on";
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeNothingStarts) {
  Load(R"({"type": "AudioSource", "clip_": "button", "playOnAwake_": false})");
  EXPECT_FALSE(Source().isPlaying());
  Source().Play();
  EXPECT_TRUE(Source().isPlaying());
}

TEST_F(AudioSourceTest, BadClipFieldsAreReported) {
  EXPECT_NE(LoadError(R"({"type": "AudioSource", "clip_": 5})").find("clip_: expected a sound name or null"),
            std::string::npos);
  // A new world per case keeps leftovers of the failed load away from the next one. The last case
  // needs this, as it expects exactly one error in the log.
  world_ = MakeWorld();
  EXPECT_NE(LoadError(R"({"type": "AudioSource", "clip_": ""})").find("expected a sound name or null"),
            std::string::npos);
  world_ = MakeWorld();
  // Unlike a malformed field, a well-formed name without a sound file does not fail the load. It
  // leaves one error in the log, naming object, component and path, and the source stays silent.
  Load(R"({"type": "AudioSource", "clip_": "no_such_sound"})");
  ASSERT_EQ(world_->log().CountErrors(), 1);
  const std::string& line = world_->log().lines().back().text;
  EXPECT_NE(line.find("Sound (AudioSource)"), std::string::npos) << line;
  EXPECT_NE(line.find("sounds/no_such_sound.ogg"), std::string::npos) << line;
  EXPECT_FALSE(Source().isPlaying());
}

TEST_F(AudioSourceTest, CallsWhileHiddenAreKeptButDoNotSound) {
  GameObject& hidden = world_->CreateObject("Hidden");
  hidden.SetActive(false);
  AudioSource& s = hidden.AddComponent<AudioSource>();
  s.SetClip(AudioClip(one_second_));
  s.SetLoop(true);
  // Volume is held to at most 1, so the 2.0 set here reads back as 1.0 below.
  s.SetVolume(2.0f);
  // With play on awake left on, showing the object could start the clip by itself, and the check
  // for a forgotten Play would prove nothing.
  s.SetPlayOnAwake(false);
  s.Play();
  s.PlayOneShot(AudioClip(one_second_));
  EXPECT_FALSE(s.isPlaying());
  hidden.SetActive(true);
  EXPECT_FALSE(s.isPlaying()) << "a Play while hidden is not remembered";
  EXPECT_EQ(s.clip(), AudioClip(one_second_));
  EXPECT_TRUE(s.loop());
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
  s.Play();
  // 90 frames are 1.5 s, past the end of the one-second clip, so it can still be playing only by
  // looping.
  RunFrames(*world_, 90);
  EXPECT_TRUE(s.isPlaying()) << "the loop flag set while hidden holds";
}

TEST_F(AudioSourceTest, HidingStopsAndShowingAgainPlaysOnAwake) {
  Load(R"({"type": "AudioSource", "clip_": "button"})");
  AudioSource& s = Source();
  RunFrames(*world_, 3);
  // isPlaying counts one-shots too, so the false expected after hiding means that both the clip
  // and this effect were stopped.
  s.PlayOneShot(AudioClip("line_ok"));
  world_->Child("Sound").SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
  world_->Child("Sound").SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  // Disabling the component stops the clip that showing the object has just started. Enabling it
  // would start the clip again if play on awake were still set.
  s.SetPlayOnAwake(false);
  s.SetEnabled(false);
  s.SetEnabled(true);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEnd) {
  // The source has no clip of its own, so isPlaying speaks for the one-shots alone.
  Load(R"({"type": "AudioSource", "playOnAwake_": false})");
  AudioSource& s = Source();
  const AudioClip effect("line_ok");
  s.PlayOneShot(effect, 0.5f);
  RunFrames(*world_, 2);
  s.PlayOneShot(effect);
  EXPECT_TRUE(s.isPlaying());
  // Counted from the second one-shot, which began two frames after the first, so both have run out
  // by then.
  RunFrames(*world_, static_cast<int>(effect.length(*world_) / kFrame) + 3);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_THROW(s.PlayOneShot(AudioClip()), EngineError);
}

TEST_F(AudioSourceTest, AMissingSoundKeepsTheClipThatWasThere) {
  Load(R"({"type": "AudioSource", "clip_": "button", "playOnAwake_": false})");
  AudioSource& s = Source();
  try {
    // Set from code, a missing sound throws at once, where a scene load logs it. The old clip must
    // stay assigned and playable, which the checks after the catch confirm.
    s.SetClip(AudioClip("no_such_sound"));
    FAIL() << "a missing sound was accepted";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find(world_->Get<AudioClipCache>().PathOf("no_such_sound")), std::string::npos);
  }
  EXPECT_EQ(s.clip(), AudioClip("button"));
  EXPECT_THROW(s.SetClip(AudioClip("../secret")), EngineError);
  s.Play();
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, CopiesShareOneDecodedClip) {
  // Loaded inactive, so neither the original nor its copy starts up until the test activates it.
  Load(R"({"type": "AudioSource", "clip_": "rescue", "volume_": 0.25, "playOnAwake_": false})", false);
  GameObject& copy = world_->Instantiate(world_->Child("Sound"));
  copy.SetActive(true);
  AudioSource& s = copy.Require<AudioSource>();
  EXPECT_FLOAT_EQ(s.volume(), 0.25f);
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  world_->Child("Sound").SetActive(true);
  // Two active sources with the same clip name must share one cache entry and resolve to the same
  // decoded clip.
  EXPECT_EQ(world_->Get<AudioClipCache>().size(), 1);
  EXPECT_EQ(s.clip().Resolve(*world_), Source().clip().Resolve(*world_));
}

TEST_F(AudioSourceTest, OutputIsChosenBeforeAnySourcePlays) {
  AudioDevice& device = world_->Get<AudioDevice>();
  EXPECT_FALSE(device.audible());
  device.UseBackend(std::make_unique<RecordingBackend>());
  // A source without any clip is enough to fix the output: the next UseBackend throws and the
  // first backend stays in place.
  Load(R"({"type": "AudioSource"})");
  EXPECT_THROW(device.UseBackend(std::make_unique<RecordingBackend>()), EngineError);
  EXPECT_STREQ(device.backend().name(), "recording");
}

}  // namespace
}  // namespace vellura::test
