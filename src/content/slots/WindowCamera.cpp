/*
 * Finds which part of the screen a world rectangle covers through the reference camera, then gives
 * this object's camera that part as its viewport, with half the rectangle's height as its size. A
 * missing camera or an empty screen leaves the last fit as it was.
 */
#include "content/slots/WindowCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"

void WindowCamera::Fit() {
  Camera* own = gameObject().GetComponent<Camera>();
  const Camera* ref = reference.get();
  if (own == nullptr || ref == nullptr || Screen::width() <= 0 || Screen::height() <= 0) return;
  const Rect view = ref->rect;
  const float halfHeight = ref->orthographicSize;
  const float halfWidth = halfHeight * ref->aspect();
  const Vector3 centre = ref->transform().position();
  // Fractions of the reference viewport, then of the screen (origin bottom-left).
  const auto fx = [&](float x) { return view.x + view.width * (x - (centre.x - halfWidth)) / (2.0f * halfWidth); };
  // With a full viewport, halfHeight 5 and a centre at 0, y = -2.5 gives (-2.5 + 5) / 10 = 0.25.
  const auto fy = [&](float y) { return view.y + view.height * (y - (centre.y - halfHeight)) / (2.0f * halfHeight); };
  own->orthographic = true;
  own->rect = Rect{fx(worldMin.x), fy(worldMin.y), fx(worldMax.x) - fx(worldMin.x), fy(worldMax.y) - fy(worldMin.y)};
  own->orthographicSize = (worldMax.y - worldMin.y) / 2.0f;
  own->ResetAspect();
  const Vector2 middle = (worldMin + worldMax) / 2.0f;
  transform().SetPosition({middle.x, middle.y, centre.z});
}
