#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

class Camera;

// How a canvas turns its reference resolution into screen pixels.
//   ConstantPixelSize   one canvas unit is one pixel times scaleFactorOverride.
//   MatchWidthOrHeight  blends the width and height ratios in log space by matchWidthOrHeight
//                       (0 = follow the width, 1 = follow the height, 0.5 = halfway). The game is
//                       landscape at 1920x1080, so at 16:9 both ratios agree and 0.5 just works;
//                       on other aspects the layout stretches evenly in both directions.
//   Fit                 the whole reference rectangle stays visible (the smaller ratio).
enum class CanvasScaleMode { ConstantPixelSize, MatchWidthOrHeight, Fit };

// The root of a screen-space UI tree, drawn in hierarchy order (later siblings on top).
//
// By default an overlay: laid out over the whole screen and drawn after every camera. Given a
// camera (worldCamera), it is drawn through that camera instead, as a canvas held in front of a
// camera fills its view whatever its projection: laid out over the camera's viewport (scale
// factor, canvas size and pointer positions follow it), clipped to it, and drawn right after
// what that camera draws, so a camera of greater depth draws over it. A canvas whose camera is
// gone or draws nothing this frame (inactive, disabled, an empty viewport) is an overlay again
// until the camera is back: a popup layer never vanishes with the camera it was given.
//
// Several canvases draw in this order: those of each camera with it, in camera order, then the
// overlays; within each, by sortingOrder, then scene order.
class Canvas final : public Component {
public:
  Vector2 referenceResolution{1920.0f, 1080.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  float scaleFactorOverride = 1.0f;  // ConstantPixelSize only
  int sortingOrder = 0;
  // The camera the canvas is drawn through; empty makes it an overlay.
  Ref<Camera> worldCamera;

  // worldCamera while it draws, else null: the canvas is then an overlay.
  Camera* drawingCamera() const;
  // What the canvas covers, in screen pixels (origin top-left): its camera's viewport, or the
  // whole screen.
  Rect pixelRect() const;

  // Screen pixels per canvas unit, for the current size of what the canvas covers.
  float scaleFactor() const;
  // Size of the canvas in canvas units (the pixels it covers divided by scaleFactor).
  Vector2 size() const;

  // Canvas units (origin bottom-left, y up) to screen pixels (origin top-left, y down) and back.
  Vector2 CanvasToScreen(const Vector2& canvasPoint) const;
  Vector2 ScreenToCanvas(const Vector2& screenPoint) const;

  // True when this canvas has no canvas above it (nested canvases draw with their root).
  bool isRootCanvas() const;
  // Root canvases of all loaded scenes that are active and enabled, in drawing order (above).
  static std::vector<Canvas*> ActiveRootCanvases();
};
