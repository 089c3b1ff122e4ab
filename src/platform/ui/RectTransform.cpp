/*
 * Turns anchors, pivot and offsets into sizes and rectangles by recursing up the parent chain.
 * size() resolves each extent from the parent's, and mapping() combines origins and scales down to
 * the element; canvasRect() and screenRect() build on both. Nothing is cached, so a changed field
 * shows in the next query.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

void RectTransform::SetAnchorsStretch(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

void RectTransform::SetAnchoredRect(Vector2 anchor, Vector2 position, Vector2 size) {
  anchorMin = anchor;
  anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;  // keep the outermost
  }
  return found;
}

RectTransform* RectTransform::parentRect() const {
  // The canvas object ends the chain, even if its own parent has a RectTransform.
  if (gameObject().GetComponent<Canvas>() != nullptr) return nullptr;
  Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
  if (gameObject().GetComponent<Canvas>() != nullptr) {
    if (const Canvas* c = canvas()) return c->size();
  }
  const RectTransform* parent = parentRect();
  Vector2 parentSize{0.0f};
  if (parent != nullptr) {
    parentSize = parent->size();
  } else if (const Canvas* c = canvas()) {
    parentSize = c->size();
  }
  // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give 180; equal anchors leave just
  // sizeDelta.
  return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

RectTransform::CanvasMapping RectTransform::mapping() const {
  const Vector2 ownSize = size();
  if (gameObject().GetComponent<Canvas>() != nullptr) return {};  // the canvas is its own space
  const RectTransform* parent = parentRect();
  CanvasMapping parentMap;
  Vector2 parentSize{0.0f};
  if (parent != nullptr) {
    parentMap = parent->mapping();
    parentSize = parent->size();
  } else if (const Canvas* c = canvas()) {
    parentSize = c->size();
  }
  const Vector2 scale(transform().localScale());
  const Vector2 pivotInParent = (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize + anchoredPosition;
  CanvasMapping own;
  own.scale = parentMap.scale * scale;
  // Stepping back from the pivot by the scaled size makes localScale act about the pivot. With the
  // pivot at 100 in the parent, pivot 0.5, size 100 and scale 0.5, the left edge is 100 - 25 = 75,
  // which the parent's mapping then converts to canvas units.
  own.origin = parentMap.Apply(pivotInParent - pivot * ownSize * scale);
  return own;
}

Rect RectTransform::canvasRect() const {
  const CanvasMapping m = mapping();
  return Rect::MinMax(m.Apply({0, 0}), m.Apply(size()));
}

Rect RectTransform::screenRect() const {
  const Rect r = canvasRect();
  const Canvas* c = canvas();
  if (c == nullptr) return r;
  return Rect::MinMax(c->CanvasToScreen(r.min()), c->CanvasToScreen(r.max()));
}
