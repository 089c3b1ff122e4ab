#pragma once

#include "platform/core/Math.h"

namespace Zelto {

// The shape of a reel's drum: tileCount tiles of height tileSizeY with gapY between them, on a
// circle about the x axis. Angle 0 is the front (towards the viewer, -z); positive angles go up.
struct CylinderShape {
  int tileCount = 0;
  float anglePerTileDeg = 0;
  float anglePerTileRad = 0;
  float radius = 0;

  // The radius puts each tile (plus its gap) on a chord of the circle. Fewer than one tile
  // gives an empty shape.
  static CylinderShape Make(int tileCount, float tileSizeY, float gapY);

  // Where tile 0 sits on the drum before any turn, in radians, for a reel of rowCount rows:
  // even counts centre the rows on the front, odd counts put tile 0 one tile below it.
  float DefaultStartAngle(int rowCount) const;

  // The height (relative to the drum's axis) of a tile centre at `angleRad`.
  float HeightAt(float angleRad) const;

  // Where the reel's row `row` (0 = top) of rowCount lies, relative to the drum's axis, when
  // tile 0 sits at the default start angle: row rowCount - 1 (the base row) on tile 0 and every
  // row above on the next tile up.
  float RowHeight(int row, int rowCount) const;

  // A tile's local position on the drum for its angle: the front of the drum is at depth -radius.
  Vector3 TileLocalPosition(float angleRad) const;
};

// The rotation by `degrees` about the x axis (positive turns the front upwards).
Quaternion RotationAboutX(double degrees);

}  // namespace Zelto
