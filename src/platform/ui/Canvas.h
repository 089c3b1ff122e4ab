#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// How a canvas turns its reference resolution into screen pixels.
//   ConstantPixelSize   one canvas unit is one pixel times scaleFactorOverride.
//   MatchWidthOrHeight  blends the width and height ratios in log space by matchWidthOrHeight
//                       (0 = follow the width, 1 = follow the height, 0.5 = halfway). The game is
//                       landscape at 1920x1080, so at 16:9 both ratios agree and 0.5 just works;
//                       on other aspects the layout stretches evenly in both directions.
//   Fit                 the whole reference rectangle stays visible (the smaller ratio).
enum class CanvasScaleMode { ConstantPixelSize, MatchWidthOrHeight, Fit };

// Screen-space overlay: the root of a UI tree, drawn after every world camera, in hierarchy
// order (later siblings on top). Several canvases draw by sortingOrder, then scene order.
class Canvas final : public Component {
public:
  Vector2 referenceResolution{1920.0f, 1080.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  float scaleFactorOverride = 1.0f;  // ConstantPixelSize only
  int sortingOrder = 0;

  // Screen pixels per canvas unit, for the current Screen size.
  float scaleFactor() const;
  // Size of the canvas in canvas units (the screen divided by scaleFactor).
  Vector2 size() const;

  // Canvas units (origin bottom-left, y up) to screen pixels (origin top-left, y down) and back.
  Vector2 CanvasToScreen(const Vector2& canvasPoint) const;
  Vector2 ScreenToCanvas(const Vector2& screenPoint) const;

  // True when this canvas has no canvas above it (nested canvases draw with their root).
  bool isRootCanvas() const;
  // Root canvases of all loaded scenes that are active and enabled, in drawing order.
  static std::vector<Canvas*> ActiveRootCanvases();
};
