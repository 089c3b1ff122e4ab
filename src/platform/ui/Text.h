#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UI label: a UTF-8 string drawn with a TrueType font inside the element's rectangle.
// fontSize is in canvas units (reference pixels); the drawing layer renders it at the canvas'
// scale so it stays crisp. Lines break at '\n', and with Wrap also at the rectangle's width.
class Text : public Graphic {
public:
  std::string text;
  std::string font{kDefaultFontPath};
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;  // bold uses the font's bold face when one exists
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;

  // Width in canvas units of `s` drawn in this text's font, size and style (for carets and
  // layout). Measured by the drawing layer's font engine once one is installed; without one
  // (tests without SDL) an average advance of 0.6 em per character is used.
  float MeasureWidth(std::string_view s) const;

  using Measurer = std::function<float(const std::string& font, int fontSize, FontStyle style, std::string_view s)>;
  static void SetMeasurer(Measurer measurer);
};
