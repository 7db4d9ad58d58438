/*
 * Reads a sound file into memory, walks its Ogg pages, then decodes the whole stream to 16-bit
 * samples. DecodeFile checks the size and loads the bytes; Decode runs CheckPages first, and only
 * framing that passes reaches stb_vorbis. CheckPages and DecoderProblem return sentence endings
 * such as "is empty", which Decode puts after the sound's name in an EngineError. A failure
 * throws, so a partly decoded sound is not returned.
 */
#include "engine/audio/OggDecoder.h"

#include <array>
#include <fstream>
#include <vector>

#include "engine/core/Error.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace vellura {

namespace {

// The fixed part of a page header; the segment table follows it, with its entry count in byte 26.
constexpr size_t kPageHeaderBytes = 27;
// A bit of the flag byte at offset 5 of the page header.
constexpr uint8_t kEndOfStream = 0x04;

std::string DecoderProblem(int error) {
  switch (error) {
    case VORBIS_outofmem: return "not enough memory to decode";
    case VORBIS_feature_not_supported: return "uses an old Vorbis feature (floor 0) that is not supported";
    case VORBIS_too_many_channels: return "has too many channels";
    case VORBIS_unexpected_eof: return "ends too early";
    case VORBIS_invalid_setup:
    case VORBIS_invalid_stream: return "has a damaged Vorbis stream";
    case VORBIS_invalid_first_page:
    case VORBIS_bad_packet_type: return "is an Ogg file without a Vorbis stream";
    case VORBIS_ogg_skeleton_not_supported: return "holds an Ogg Skeleton stream, which is not supported";
    default: return "cannot be decoded (stb_vorbis error " + std::to_string(error) + ")";
  }
}

// Lets unique_ptr close the decoder on every way out, including the throws during decoding.
struct VorbisCloser {
  void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

// Ogg's CRC-32 takes the most significant bit first, starts at zero and has no final inversion, so
// the common zlib CRC-32 gives different values. The table is built once, on the first call.
uint32_t OggDecoder::PageChecksum(std::span<const uint8_t> page) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    const uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];  // the checksum field counts as zero
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
  }
  return crc;
}

std::string OggDecoder::CheckPages(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return "is empty";
  size_t at = 0;
  int page = 0;
  uint8_t last_flags = 0;
  while (at < bytes.size()) {
    const std::span<const uint8_t> rest = bytes.subspan(at);
    if (rest.size() < 4 || rest[0] != 'O' || rest[1] != 'g' || rest[2] != 'g' || rest[3] != 'S')
      return page == 0 ? "is not an Ogg file" : "is damaged: garbage after page " + std::to_string(page);
    // Each length check comes before the bytes it covers are read: first the fixed header, then
    // the segment table, then the body.
    if (rest.size() < kPageHeaderBytes) return "is cut off inside page " + std::to_string(page + 1);
    const size_t segments = rest[26];
    if (rest.size() < kPageHeaderBytes + segments) return "is cut off inside page " + std::to_string(page + 1);
    size_t length = kPageHeaderBytes + segments;
    // The body is as long as its segments together: entries 255, 255 and 10 make a page of 27 + 3
    // + 520 = 550 bytes.
    for (size_t s = 0; s < segments; ++s) length += rest[kPageHeaderBytes + s];
    if (rest.size() < length) return "is cut off inside page " + std::to_string(page + 1);
    // Stored with the low byte first. The top byte is widened to unsigned before the shift, as
    // 0x80 or more would otherwise reach the sign bit of an int.
    const uint32_t stored = rest[22] | rest[23] << 8 | rest[24] << 16 | static_cast<uint32_t>(rest[25]) << 24;
    if (PageChecksum(rest.first(length)) != stored)
      return "is damaged: page " + std::to_string(page + 1) + " fails its checksum";
    // Overwritten by each page, so after the loop it holds the flags of the last one.
    last_flags = rest[5];
    at += length;
    ++page;
  }
  if ((last_flags & kEndOfStream) == 0) return "is cut off: it has no last page";
  return {};
}

std::shared_ptr<const DecodedClip> OggDecoder::Decode(std::span<const uint8_t> bytes, const std::string& name) {
  // The 32 MiB limit also keeps the size within the int that stb_vorbis takes.
  if (bytes.size() > kMaxFileBytes) throw EngineError("sound " + name + " is larger than the allowed size");
  if (std::string problem = CheckPages(bytes); !problem.empty()) throw EngineError("sound " + name + " " + problem);
  int error = 0;
  std::unique_ptr<stb_vorbis, VorbisCloser> vorbis(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
  if (!vorbis) throw EngineError("sound " + name + " " + DecoderProblem(error));
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0)
    throw EngineError("sound " + name + " has " + std::to_string(info.channels) +
                      " channels; only mono and stereo are played");
  const double expected = static_cast<double>(stb_vorbis_stream_length_in_samples(vorbis.get()));
  // Tested before the reserve, so an overlong declared length does not lead to a huge allocation.
  if (expected > kMaxSeconds * info.sample_rate) throw EngineError("sound " + name + " is too long to hold in memory");

  std::vector<int16_t> samples;
  samples.reserve(static_cast<size_t>(expected) * static_cast<size_t>(info.channels));
  std::vector<short> chunk(4096 * static_cast<size_t>(info.channels));
  for (;;) {
    // Takes the chunk size in shorts but returns frames per channel: a full stereo chunk is 8192
    // shorts and 4096 frames.
    const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                                static_cast<int>(chunk.size()));
    if (frames <= 0) break;
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    // Counts what was really decoded, whatever length the stream declared; stereo at 44100 Hz may
    // reach 52,920,000 samples.
    if (samples.size() > kMaxSeconds * info.sample_rate * info.channels)
      throw EngineError("sound " + name + " is too long to hold in memory");
  }
  // The loop ends the same way at the end of the stream and on an error; the decoder's error code
  // tells them apart.
  if (const int e = stb_vorbis_get_error(vorbis.get()); e != VORBIS__no_error && e != VORBIS_need_more_data)
    throw EngineError("sound " + name + " " + DecoderProblem(e));
  if (samples.empty()) throw EngineError("sound " + name + " holds no sound");
  return std::make_shared<const DecodedClip>(name, info.channels, static_cast<int>(info.sample_rate),
                                             std::move(samples));
}

std::shared_ptr<const DecodedClip> OggDecoder::DecodeFile(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EngineError("sound " + name + ": cannot open " + path);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw EngineError("sound " + name + ": cannot read " + path);
  // A negative size was ruled out above, so the cast keeps its value, and an oversized file is
  // refused before its buffer is allocated.
  if (static_cast<size_t>(size) > kMaxFileBytes)
    throw EngineError("sound " + name + " is larger than the allowed size");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (!in) throw EngineError("sound " + name + ": cannot read " + path);
  return Decode(bytes, name);
}

}  // namespace vellura
