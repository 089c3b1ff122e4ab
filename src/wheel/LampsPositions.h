#pragma once

#include "platform/core/Component.h"

class Transform;

namespace ZeltoFW {

// Lays the children of its object out evenly on a circle of radius dist, each turned to face
// along its spoke: child i at 90 - step/2 - i * step degrees (step = 360 / children), so the
// lamps sit between the sector labels placed by SetTextPosition.
class LampsPositions final : public Component {
public:
  float dist = 1.0f;
  void SetPostion();
};

// Places every child of `parent` on the circle of `radius`: child i at startDeg - (stepScale + i) * step.
void PlaceOnCircle(Transform& parent, float radius, float startDeg, float stepScale);

}  // namespace ZeltoFW
