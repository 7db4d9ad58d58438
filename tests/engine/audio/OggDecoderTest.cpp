/*
 * Decodes a real sound file, then damaged copies of it, and compares the full error text for each
 * kind of damage. SetUp reads button.ogg and Pages splits it into page offsets and lengths, which
 * the damage cases use to hit an exact spot. Ogg pages carry a checksum, so a case meant to get
 * past that check must call Reseal after its last change to the page.
 */
#include "engine/audio/OggDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/Error.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using Bytes = std::vector<uint8_t>;

std::string SoundsDir() { return test::DataDir() + "/sounds"; }

// A file that cannot be opened gives an empty result instead of an error, which is why SetUp
// asserts that the bytes are not empty.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The pages of an Ogg file, told apart the plain way, for making damaged copies.
struct Page {
  size_t offset;
  size_t length;
};

// A page is a 27-byte header whose last byte counts the segments, one length byte per segment,
// then the segments themselves. Two segments of 255 and 10 bytes make 27 + 2 + 265 = 294. Nothing
// is validated, so pass an intact file.
std::vector<Page> Pages(const Bytes& b) {
  std::vector<Page> pages;
  for (size_t at = 0; at + 27 <= b.size();) {
    size_t length = 27 + b[at + 26];
    for (size_t s = 0; s < b[at + 26]; ++s) length += b[at + 27 + s];
    pages.push_back({at, length});
    at += length;
  }
  return pages;
}

// Reads the 64-bit little-endian number at byte 6 of the page, highest byte first: bytes 44 ac
// followed by six zeros (hex) give 0xac44, or 44100.
uint64_t Granule(const Bytes& b, const Page& p) {
  uint64_t g = 0;
  for (int i = 7; i >= 0; --i) g = g << 8 | b[p.offset + 6 + i];
  return g;
}

// Ogg's CRC-32 (polynomial 0x04c11db7, no reflection), bit by bit.
void Reseal(Bytes& b, const Page& p) {
  // The checksum is defined with its own field taken as zero, so the old value must be cleared
  // before the sum runs.
  for (int i = 22; i < 26; ++i) b[p.offset + i] = 0;
  uint32_t crc = 0;
  for (size_t i = 0; i < p.length; ++i) {
    crc ^= static_cast<uint32_t>(b[p.offset + i]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) b[p.offset + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

// The text returned when nothing is thrown matches no expected message, so a damaged file that
// decodes fails its case.
std::string DecodeError(const Bytes& bytes) {
  try {
    OggDecoder::Decode(bytes, "button");
  } catch (const EngineError& e) {
    return e.what();
  }
  return "(decoded without complaint)";
}

class OggDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    good_ = ReadFile(SoundsDir() + "/button.ogg");
    ASSERT_FALSE(good_.empty()) << "button.ogg missing";
    pages_ = Pages(good_);
    // The damage cases index pages up to p[2], so a file with fewer pages would be read out of
    // bounds.
    ASSERT_GE(pages_.size(), 3u);
  }
  Bytes good_;
  std::vector<Page> pages_;
};

TEST_F(OggDecoderTest, DecodesEverySampleTheFileHolds) {
  auto clip = OggDecoder::Decode(good_, "button");
  EXPECT_EQ(clip->name(), "button");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), 44100);
  // The last page's granule position is the exact length the encoder wrote.
  EXPECT_EQ(static_cast<uint64_t>(clip->frames()), Granule(good_, pages_.back()));
}

// The pages handed to apply are those of the undamaged file, and message is compared whole, not
// searched for.
struct Damage {
  const char* what;
  std::function<void(Bytes&, const std::vector<Page>&)> apply;
  std::string message;
};

TEST_F(OggDecoderTest, DamagedFilesGiveAClearError) {
  // A table, one case a line.
  // clang-format off
  const Damage cases[] = {
      {"empty", [](Bytes& b, auto&) { b.clear(); }, "sound button is empty"},
      {"not Ogg", [](Bytes& b, auto&) { b.assign({'R', 'I', 'F', 'F', 0, 0, 0, 0}); },
       "sound button is not an Ogg file"},
      {"cut inside the last page", [](Bytes& b, auto& p) { b.resize(p.back().offset + p.back().length / 2); },
       "sound button is cut off inside page " + std::to_string(pages_.size())},
      {"last page missing", [](Bytes& b, auto& p) { b.resize(p.back().offset); },
       "sound button is cut off: it has no last page"},
      {"a flipped byte", [](Bytes& b, auto& p) { b[p[2].offset + p[2].length - 5] ^= 0x40; },
       "sound button is damaged: page 3 fails its checksum"},
      {"junk after the end", [](Bytes& b, auto&) { b.insert(b.end(), {'j', 'u', 'n', 'k', '!'}); },
       "sound button is damaged: garbage after page " + std::to_string(pages_.size())},
      {"broken setup header, resealed",
       [](Bytes& b, auto& p) {
         // Overwrites 20 bytes near the end of the second page. With the checksum renewed, the
         // error has to come from the Vorbis decoder.
         for (size_t i = p[1].length - 40; i < p[1].length - 20; ++i) b[p[1].offset + i] = 0xff;
         Reseal(b, p[1]);
       },
       "sound button has a damaged Vorbis stream"},
      {"no Vorbis inside",
       [](Bytes& b, auto& p) {
         b.resize(p[0].length);
         // Starts behind the header and segment table, so the page still parses and just its
         // content is wrong.
         for (size_t i = 27 + b[26]; i < b.size(); ++i) b[i] = 'x';
         b[5] |= 0x04;  // the only page is the last one
         Reseal(b, p[0]);
       },
       "sound button is an Ogg file without a Vorbis stream"},
  };
  // clang-format on
  for (const Damage& d : cases) {
    Bytes bytes = good_;
    d.apply(bytes, pages_);
    EXPECT_EQ(DecodeError(bytes), d.message) << d.what;
  }
}

TEST_F(OggDecoderTest, MissingFileNamesThePath) {
  const std::string path = SoundsDir() + "/no_such_sound.ogg";
  try {
    OggDecoder::DecodeFile(path, "no_such_sound");
    FAIL() << "decoded a file that does not exist";
  } catch (const EngineError& e) {
    EXPECT_EQ(std::string(e.what()), "sound no_such_sound: cannot open " + path);
  }
}

}  // namespace
}  // namespace vellura
