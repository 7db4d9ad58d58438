#include "engine/render/Utf8.h"

namespace vellura {

namespace {

struct LeadByte {
  int extra;       // continuation bytes that follow
  char32_t bits;   // the code point bits the lead byte carries
  char32_t least;  // smallest code point this length may encode
};

// extra < 0: not a lead byte.
LeadByte ReadLead(unsigned char c) {
  if (c < 0x80) return {0, c, 0};
  if ((c & 0xE0) == 0xC0) return {1, c & 0x1Fu, 0x80};
  if ((c & 0xF0) == 0xE0) return {2, c & 0x0Fu, 0x800};
  if ((c & 0xF8) == 0xF0) return {3, c & 0x07u, 0x10000};
  return {-1, 0, 0};
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const LeadByte lead = ReadLead(static_cast<unsigned char>(text[pos]));
  const size_t start = pos++;
  if (lead.extra < 0) return kReplacementCharacter;
  if (start + static_cast<size_t>(lead.extra) >= text.size()) return kReplacementCharacter;  // cut off
  char32_t cp = lead.bits;
  for (int i = 1; i <= lead.extra; ++i) {
    const auto c = static_cast<unsigned char>(text[start + static_cast<size_t>(i)]);
    if (!IsContinuation(c)) return kReplacementCharacter;
    cp = (cp << 6) | (c & 0x3Fu);
  }
  // Overlong forms, surrogates and values past the last plane are not text.
  if (cp < lead.least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kReplacementCharacter;
  pos = start + static_cast<size_t>(lead.extra) + 1;
  return cp;
}

}  // namespace vellura
