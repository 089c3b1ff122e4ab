#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Zelto {

// Where the dots of a drawn pay line go. Every path point gets exactly one dot; between two
// points the interior dots are evenly spaced, as close to `distance` apart as a whole number
// of steps allows. Fewer than two points give no dots.
std::vector<Vector3> DotPathPositions(const std::vector<Vector3>& path, float distance);

// Appends the dots of one segment start -> end: the start dot when wanted, the interior dots,
// and the end dot when wanted. A segment of zero length gets its start dot only. A spacing of
// zero or less places no interior dots (it names no spacing to divide by).
void AppendSegmentDots(std::vector<Vector3>& dots, const Vector3& start, const Vector3& end, float distance,
                       bool createStartPoint, bool createEndPoint);

}  // namespace Zelto
