/*
 * Blends linearly between the two alphas and then clamps: going from 0 to 1, an eased 1.1 gives
 * 1.0.
 */
#include "platform/ui/TweenAlpha.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

CanvasGroup& TweenAlpha::Group() {
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) return *group;
  return gameObject().AddComponent<CanvasGroup>();
}

void TweenAlpha::Apply(float eased) { Group().alpha = std::clamp(from + (to - from) * eased, 0.0f, 1.0f); }
