// The game's shipped sounds: each decodes, stays short, and the music loops
// without a click at the seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/OggDecoder.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

std::string SoundsDir() { return test::DataDir() + "/sounds"; }

std::shared_ptr<const DecodedClip> Load(const std::string& name) {
  return OggDecoder::DecodeFile(SoundsDir() + "/" + name + ".ogg", name);
}

TEST(SoundFilesTest, EveryEffectDecodesAndIsShort) {
  for (const char* name : {"line_start", "line_ok", "takeoff", "rescue", "crash", "clear", "fail", "button"}) {
    auto clip = Load(name);
    EXPECT_GT(clip->length(), 0.05) << name;
    EXPECT_LT(clip->length(), 3.0) << name;
  }
}

TEST(SoundFilesTest, MusicLoopsWithoutASeam) {
  auto music = Load("music");
  EXPECT_GE(music->length(), 20.0);
  EXPECT_LE(music->length(), 30.0);
  // The jump from the last sample back to the first is no larger than the
  // steps the music takes anyway.
  const auto& s = music->samples();
  const int channels = music->channels();
  int largest_step = 0;
  for (size_t i = channels; i < s.size(); ++i) largest_step = std::max(largest_step, std::abs(s[i] - s[i - channels]));
  for (int c = 0; c < channels; ++c) {
    const int seam = std::abs(s[c] - s[s.size() - channels + c]);
    EXPECT_LE(seam, largest_step / 2) << "channel " << c;
  }
}

TEST(SoundFilesTest, AllSoundsTogetherStaySmall) {
  uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SoundsDir())) total += entry.file_size();
  EXPECT_LT(total, 1u << 20);
}

}  // namespace
}  // namespace vellura
