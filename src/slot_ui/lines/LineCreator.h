#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zelto {

// An authoring companion of a pay line: curve points (in the line's local space) that, when
// this component is enabled and holds at least two, are the drawn path of the line instead of
// its window positions. Nothing calls the editing operations during play.
class LineCreator final : public Component {
public:
  bool curveCreated = false;
  std::vector<Vector3> handlesPositions;
  bool useLineInfoColor = true;

  int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
  // Once: the line's window positions, with one point added before the first and after the
  // last, each half the distance between the first two positions further out.
  void CreateInitialHandles();
  // Starts the curve over from the window positions.
  void SetInitial();
  // Inserts the midpoint of points i and i + 1 after point i (nothing without a point i + 1).
  void AddPoint(int selectedIndex);
  void RemovePoint(int selectedIndex);
  // The line's diagram colour, or white.
  Color GetLineColor() const;
};

}  // namespace Zelto
