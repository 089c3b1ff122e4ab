#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

enum class TextAlignment { Left, Center, Right };

// Text placed in the world, on its object's local x/y plane, anchored at the object's origin.
// One pixel of the rendered text is characterSize / 10 world units, so fontSize 100 with
// characterSize 0.1 gives lines about one unit tall.
class TextMesh final : public Renderer {
public:
  TextMesh() : Renderer(RendererKind::TextMesh) {}

  std::string text;
  std::string font{kDefaultFontPath};
  int fontSize = 32;
  float characterSize = 0.1f;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1.0f;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};

  float worldUnitsPerPixel() const { return characterSize * 0.1f; }
};
