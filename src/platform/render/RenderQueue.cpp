/*
 * Builds a camera's sorted draw list and projects quads to screen pixels. CollectDrawItems filters
 * the renderers of the loaded scenes and sorts what remains; ProjectQuad turns four world corners
 * into pixels, its camera overload by taking a projection and passing it on.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

std::vector<DrawItem> CollectDrawItems(const Camera& camera) {
  std::vector<DrawItem> items;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return items;
  const Matrix4x4 view = camera.worldToCameraMatrix();
  for (Scene* scene : engine->loadedScenes()) {
    for (Renderer* r : scene->FindObjectsOfType<Renderer>()) {
      if (!r->isActiveAndEnabled() || !camera.DrawsRenderLayer(r->gameObject().layer()) ||
          !camera.DrawsLayer(r->sortingLayerID))
        continue;
      // Only the transform's position counts, not the renderer's extent, so a large object sorts
      // by that one point.
      const float depth = (view * Vector4(r->transform().position(), 1.0f)).z;
      items.push_back({r, r->sortingLayerID, r->sortingOrder, depth});
    }
  }
  // An unstable sort could reorder equal items from frame to frame, making overlapping ones
  // flicker.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  return items;
}

std::optional<std::array<Vector2, 4>> ProjectQuad(const Camera& camera, const std::array<Vector3, 4>& corners) {
  return ProjectQuad(camera.screenProjection(), corners);
}

std::optional<std::array<Vector2, 4>> ProjectQuad(const ScreenProjection& projection,
                                                  const std::array<Vector3, 4>& corners) {
  std::array<Vector2, 4> screen;
  for (size_t i = 0; i < 4; ++i) {
    const auto p = projection.WorldToScreenPoint(corners[i]);
    if (!p) return std::nullopt;
    screen[i] = p->pixel;
  }
  // Twice the signed area (shoelace); with y down a front face comes out negative.
  float area = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vector2& a = screen[i];
    const Vector2& b = screen[(i + 1) % 4];
    area += a.x * b.y - b.x * a.y;
  }
  // Corners (0,10), (10,10), (10,0), (0,0) sum to -200 and pass; a quad seen edge-on sums to 0 and
  // is dropped like a back face.
  if (area >= 0) return std::nullopt;
  return screen;
}
