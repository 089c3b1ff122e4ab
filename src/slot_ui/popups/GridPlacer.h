#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Zelto {

// Lays the active children of its object out in rows of `columns` cells, left to right and
// top to bottom, each child centred in its cell; the block of cells is centred in the object.
class GridPlacer final : public Component {
public:
  int columns = 3;
  Vector2 cellSize{200.0f, 100.0f};
  Vector2 spacing{10.0f, 10.0f};

  // Takes as many columns as cells of `cell` fit across `area` (at least one) and returns how
  // many cells fit in it in all (at least one, so every entry finds a place).
  int FitTo(Vector2 area, Vector2 cell);
  void Arrange();
};

}  // namespace Zelto
