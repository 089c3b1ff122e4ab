#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class Canvas;

// Layout rectangle of a UI element, kept alongside the object's Transform. The element's
// rectangle is placed inside its parent's: the anchors pick a point (or, when they differ, a
// stretched region) of the parent, anchoredPosition moves the pivot from there and sizeDelta
// adds to the anchored size. Units are canvas units (reference pixels); y grows upwards.
//
// The object's Transform contributes its localScale (about the pivot), inherited by children,
// which is how panels scale in and out. Its localPosition and rotation are not used for UI
// layout: position a UI element with anchoredPosition.
//
// An element on the Canvas object itself, or whose parent has no RectTransform, lays out in the
// whole canvas.
class RectTransform final : public Component {
public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  // Anchors at min..max and no extra size: the element fills that part of its parent.
  void SetAnchorsStretch(Vector2 min = {0, 0}, Vector2 max = {1, 1});
  // Fixed-size element anchored at one point of its parent.
  void SetAnchoredRect(Vector2 anchor, Vector2 position, Vector2 size);

  // Unscaled size in canvas units.
  Vector2 size() const;
  // Own rectangle relative to the pivot, unscaled (x = -pivot.x * width), as an engine's rect.
  Rect rect() const;
  // Rectangle in canvas units from the canvas' bottom-left corner, scales of this element and
  // its ancestors applied.
  Rect canvasRect() const;
  // The same in screen pixels: origin top-left, y down (what pointer positions use).
  Rect screenRect() const;
  bool ContainsScreenPoint(const Vector2& screenPoint) const { return screenRect().Contains(screenPoint); }

  // The canvas this element is laid out and drawn in, or null when it has none above it.
  Canvas* canvas() const;
  // The RectTransform this one lays out in, or null when it lays out in the canvas.
  RectTransform* parentRect() const;

  // Maps this element's own unscaled space (origin bottom-left of its rect) into canvas units.
  struct CanvasMapping {
    Vector2 origin{0.0f};
    Vector2 scale{1.0f};
    Vector2 Apply(const Vector2& local) const { return origin + local * scale; }
  };
  CanvasMapping mapping() const;
};
