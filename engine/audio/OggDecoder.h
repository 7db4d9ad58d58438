#pragma once
// Ogg Vorbis files into DecodedClips. The Ogg framing is checked first (page
// checksums, a proper last page), because the decoder itself plays damaged data
// as noise or cuts it short without a word.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/DecodedClip.h"

namespace vellura {

class OggDecoder {
 public:
  // Sounds longer than this are refused rather than decoded into memory.
  static constexpr double kMaxSeconds = 600.0;
  static constexpr size_t kMaxFileBytes = 32u << 20;

  // `name` names the sound in error messages. Throws EngineError saying what is wrong.
  static std::shared_ptr<const DecodedClip> Decode(std::span<const uint8_t> bytes, const std::string& name);
  static std::shared_ptr<const DecodedClip> DecodeFile(const std::string& path, const std::string& name);

 private:
  // Empty when the pages are sound; otherwise what is wrong with them.
  static std::string CheckPages(std::span<const uint8_t> bytes);
  static uint32_t PageChecksum(std::span<const uint8_t> page);
};

}  // namespace vellura
