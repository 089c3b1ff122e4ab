#include "slot_ui/lines/DotPlacement.h"

#include <cmath>

namespace Zelto {

namespace {
// Dots on the segment, both ends included: the nearest whole number to length / distance + 1
// (ties to even, in single precision), at least 2.
long DotCount(float length, float distance) {
  if (distance <= 0.0f || length <= distance) return 2;
  return std::lrint(length / distance + 1.0f);
}
}  // namespace

void AppendSegmentDots(std::vector<Vector3>& dots, const Vector3& start, const Vector3& end, float distance,
                       bool createStartPoint, bool createEndPoint) {
  if (createStartPoint) dots.push_back(start);
  const float length = glm::length(end - start);
  if (length == 0.0f) return;
  const long count = DotCount(length, distance);
  const Vector3 step = end - start;
  for (long k = 1; k < count - 1; ++k) {
    dots.push_back(start + step * (static_cast<float>(k) / static_cast<float>(count - 1)));
  }
  if (createEndPoint) dots.push_back(end);
}

std::vector<Vector3> DotPathPositions(const std::vector<Vector3>& path, float distance) {
  std::vector<Vector3> dots;
  if (path.size() < 2) return dots;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const bool last = i + 2 == path.size();
    AppendSegmentDots(dots, path[i], path[i + 1], distance, true, last);
  }
  return dots;
}

}  // namespace Zelto
