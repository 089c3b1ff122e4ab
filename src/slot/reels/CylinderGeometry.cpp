/*
 * Works out where tiles and rows sit on a reel's drum. Make fixes the angle per tile and the
 * radius, and the start angle, heights and tile positions follow from those two.
 */
#include "slot/reels/CylinderGeometry.h"

#include <cmath>
#include <numbers>

namespace Zelto {

CylinderShape CylinderShape::Make(int tileCount, float tileSizeY, float gapY) {
  CylinderShape shape;
  if (tileCount < 1) return shape;
  shape.tileCount = tileCount;
  shape.anglePerTileDeg = 360.0f / static_cast<float>(tileCount);
  shape.anglePerTileRad = shape.anglePerTileDeg * std::numbers::pi_v<float> / 180.0f;
  // Half a tile's pitch over the tangent of half its angle: 12 tiles of pitch 2 give 1 / tan(15
  // degrees), about 3.73.
  shape.radius = ((tileSizeY + gapY) / 2.0f) / std::tan(shape.anglePerTileRad / 2.0f);
  return shape;
}

float CylinderShape::DefaultStartAngle(int rowCount) const {
  // Four rows start at -1.5 tiles, so they lie at -1.5, -0.5, 0.5 and 1.5 around the front.
  if (rowCount % 2 == 0) return -((static_cast<float>(rowCount) / 2.0f - 1.0f) + 0.5f) * anglePerTileRad;
  return -anglePerTileRad;
}

float CylinderShape::HeightAt(float angleRad) const { return radius * std::sin(angleRad); }

float CylinderShape::RowHeight(int row, int rowCount) const {
  const int tilesAboveBase = rowCount - 1 - row;
  return HeightAt(DefaultStartAngle(rowCount) + static_cast<float>(tilesAboveBase) * anglePerTileRad);
}

Vector3 CylinderShape::TileLocalPosition(float angleRad) const {
  return {0.0f, radius * std::sin(angleRad), -radius * std::cos(angleRad)};
}

Quaternion RotationAboutX(double degrees) {
  return glm::angleAxis(static_cast<float>(degrees * std::numbers::pi / 180.0), Vector3(1.0f, 0.0f, 0.0f));
}

}  // namespace Zelto
