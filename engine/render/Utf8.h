#pragma once
// Reading UTF-8 text one code point at a time. Malformed bytes read as U+FFFD,
// one per bad byte, so broken text still shows something and never stops layout.
#include <string_view>

namespace vellura {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. `pos` < text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

}  // namespace vellura
