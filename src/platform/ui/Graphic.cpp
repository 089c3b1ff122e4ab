/*
 * Looks up the object's RectTransform on each call, adding one if absent, without caching.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform& Graphic::rectTransform() {
  if (RectTransform* r = gameObject().GetComponent<RectTransform>()) return *r;
  return gameObject().AddComponent<RectTransform>();
}
