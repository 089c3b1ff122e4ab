#pragma once

#include "platform/render/Mesh2D.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A UI rectangle showing a sprite, or a plain colour when it has none. The sprite's pixels are
// tinted by color (and by any group alpha above it when drawn).
//   Simple  the sprite stretched over the rectangle (or fitted inside with preserveAspect).
//   Sliced  nine-slice: the sprite's borders keep their size, the middle stretches.
//   Filled  only fillAmount (0..1) of the rectangle shows, cut horizontally, vertically or as a
//           clock sweep; a quarter is exactly a quarter of the area.
class Image : public Graphic {
public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: the middle of the 0 bottom, 1 right, 2 top or 3 left edge.
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1.0f;  // Sliced: larger values draw the borders smaller

  // Sizes the RectTransform to the sprite's pixel size.
  void SetNativeSize();
  // Triangles for this image over `rect` (canvas units, y up), uv v down, vertex colour
  // `tint` (color with group alpha applied by the caller). Replaces the mesh's content.
  void BuildMesh(const Rect& rect, const Color& tint, Mesh2D& out) const;
};
