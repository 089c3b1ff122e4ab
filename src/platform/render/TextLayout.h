#pragma once

#include <string>
#include <string_view>

// Nine-way placement of text inside its box (UI Text) or around its origin (TextMesh).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Horizontal and vertical position of an anchor: 0 left/top, 0.5 centre, 1 right/bottom.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) {
  const int row = static_cast<int>(a) / 3;
  return static_cast<float>(row) * 0.5f;
}

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// The font used when a text names none (DejaVu ships with the system).
inline constexpr std::string_view kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
