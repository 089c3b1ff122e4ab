#include "platform/ui/Text.h"

namespace {
Text::Measurer& measurer() {
  static Text::Measurer m;
  return m;
}

// Code points, not bytes, so the estimate does not grow with multi-byte characters.
int CountCodePoints(std::string_view s) {
  int n = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}
}  // namespace

float Text::MeasureWidth(std::string_view s) const {
  if (measurer()) return measurer()(font, fontSize, fontStyle, s);
  return 0.6f * static_cast<float>(fontSize) * static_cast<float>(CountCodePoints(s));
}

void Text::SetMeasurer(Measurer m) { measurer() = std::move(m); }
