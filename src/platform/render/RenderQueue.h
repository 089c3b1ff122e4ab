#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

class Camera;
class Renderer;
struct ScreenProjection;

// One renderer in a camera's draw list with the keys it sorts by.
struct DrawItem {
  Renderer* renderer = nullptr;
  int layer = 0;
  int order = 0;
  float depth = 0;  // distance in front of the camera
};

// Every active renderer of the loaded scenes that the camera draws (its object's render layer in
// the camera's cullingMask, its sorting layer in cullingLayers), back to front: sorting
// layer, then sortingOrder, then depth (farther first); ties keep scene order.
std::vector<DrawItem> CollectDrawItems(const Camera& camera);

// Projects a quad's world corners (bottom-left, bottom-right, top-right, top-left as seen from
// its front) to screen pixels. Empty when any corner is behind a perspective camera's near
// plane, or when the quad shows its back: with y down, a front face winds counter-clockwise on
// screen, so a clockwise result means the camera looks at its back.
std::optional<std::array<Vector2, 4>> ProjectQuad(const Camera& camera, const std::array<Vector3, 4>& corners);
// The same through a projection taken once for many quads.
std::optional<std::array<Vector2, 4>> ProjectQuad(const ScreenProjection& projection,
                                                  const std::array<Vector3, 4>& corners);
