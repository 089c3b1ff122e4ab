/*
 * Spaces a parent's children evenly on a circle in its local plane, the angle falling as the index
 * grows.
 */
#include "wheel/LampsPositions.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"

namespace ZeltoFW {

void PlaceOnCircle(Transform& parent, float radius, float startDeg, float stepScale) {
  const int count = parent.childCount();
  if (count == 0) return;
  const float step = 360.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    Transform* child = parent.GetChild(i);
    // With 8 children, startDeg 90 and stepScale 0.5 the step is 45, so child 0 sits at 67.5
    // degrees and child 1 at 22.5.
    const float angle = startDeg - stepScale * step - static_cast<float>(i) * step;
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    child->SetLocalPosition({radius * std::cos(rad), radius * std::sin(rad), child->localPosition().z});
    child->SetLocalEulerAngles({0.0f, 0.0f, angle});
  }
}

void LampsPositions::SetPostion() { PlaceOnCircle(transform(), dist, 90.0f, 0.5f); }

}  // namespace ZeltoFW
