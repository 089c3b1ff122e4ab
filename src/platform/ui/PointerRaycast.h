#pragma once

#include <optional>

#include "platform/core/Math.h"

class GameObject;

// The object a pointer at a screen position (pixels, origin top-left) lands on.
struct PointerHit {
  GameObject* object = nullptr;
  bool onUi = false;
  // Canvas units for UI hits; the point in the world's x-y plane for colliders.
  Vector3 worldPosition{0.0f};
};

// The topmost UI graphic under the point that catches the pointer (raycastTarget, active and
// enabled, not let through by a CanvasGroup), searched over the root canvases from the one
// drawn last, each in reverse drawing order (a canvas drawn through a camera only inside that
// camera's viewport); when no UI element catches it, the nearest 2D collider under it on a
// render layer the camera draws, trying the cameras whose viewport holds the point from the one
// drawn last.
std::optional<PointerHit> RaycastPointer(const Vector2& screenPoint);
std::optional<PointerHit> RaycastUi(const Vector2& screenPoint);
std::optional<PointerHit> RaycastColliders(const Vector2& screenPoint);
