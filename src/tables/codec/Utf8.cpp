/*
 * Copies well-formed UTF-8 through and replaces the rest. ShapeOf gives the sequence length and
 * second-byte range for a lead byte, and the decoder counts how many following bytes fit that
 * shape.
 */
#include "tables/codec/Utf8.h"

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

struct SequenceShape {
  std::size_t length;      // 0: the lead byte can never start a sequence
  std::uint8_t secondLow;  // the second byte's range is narrower for some lead bytes
  std::uint8_t secondHigh;
};

SequenceShape ShapeOf(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};  // no overlong forms
  // Must be tested before the E1 to EF range below, which contains ED.
  if (lead == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};  // no overlong forms
  if (lead == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  // Left over are continuation bytes 80 to BF, the overlong leads C0 and C1, and F5 to FF.
  return {0, 0, 0};
}

}  // namespace

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      text.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const SequenceShape shape = ShapeOf(lead);
    std::size_t valid = shape.length == 0 ? 0 : 1;
    while (valid > 0 && valid < shape.length && i + valid < bytes.size()) {
      const std::uint8_t byte = bytes[i + valid];
      const std::uint8_t low = valid == 1 ? shape.secondLow : std::uint8_t{0x80};
      const std::uint8_t high = valid == 1 ? shape.secondHigh : std::uint8_t{0xBF};
      if (byte < low || byte > high) {
        break;
      }
      ++valid;
    }
    if (valid > 0 && valid == shape.length) {
      text.append(reinterpret_cast<const char*>(bytes.data() + i), valid);
      i += valid;
    } else {
      text += kReplacement;
      // Skips only the bytes that fitted. E2 82 41 gives one U+FFFD for E2 82, and 41 is then read
      // afresh as "A".
      i += valid == 0 ? 1 : valid;
    }
  }
  return text;
}
