/*
 * Converts points between world space and screen pixels, and lists the active cameras in depth
 * order. screenProjection gathers the view matrix, viewport and lens values into one snapshot,
 * which can then project many points without working them out again. ScreenToWorldPoint takes the
 * reverse path at a given depth. Cameras look along their local +z, and pixel y grows downwards
 * while viewport y grows upwards.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"

// A positive override wins; otherwise the ratio follows the viewport, with 1 standing in when its
// height is zero.
float Camera::aspect() const {
  if (aspect_ && *aspect_ > 0) return *aspect_;
  const Rect px = pixelRect();
  return px.height > 0 ? px.width / px.height : 1.0f;
}

Rect Camera::pixelRect() const {
  const float sw = static_cast<float>(Screen::width());
  const float sh = static_cast<float>(Screen::height());
  // The edges are clamped, not the size, so a part hanging off the screen is cut away. On an 800 x
  // 600 screen, a rect at (0.5, 0.5) sized 0.5 x 0.5 gives x 400, y 0, width 400, height 300: the
  // upper right quarter.
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return {x0 * sw, (1.0f - y1) * sh, (x1 - x0) * sw, (y1 - y0) * sh};
}

bool Camera::DrawsLayer(int sortingLayerID) const {
  return cullingLayers.empty() ||
         std::find(cullingLayers.begin(), cullingLayers.end(), sortingLayerID) != cullingLayers.end();
}

// Built from position and rotation alone, so the scale of the camera's object does not distort the
// view or the depths.
Matrix4x4 Camera::worldToCameraMatrix() const {
  const Matrix4x4 cameraToWorld =
      glm::translate(Matrix4x4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(cameraToWorld);
}

ScreenProjection Camera::screenProjection() const {
  ScreenProjection projection;
  projection.worldToCamera = worldToCameraMatrix();
  projection.pixels = pixelRect();
  projection.aspect = aspect();
  projection.orthographic = orthographic;
  // A size of zero would make the orthographic projection divide by zero.
  projection.halfHeight = orthographicSize != 0 ? orthographicSize : 1.0f;
  projection.tanHalfFov = std::tan(glm::radians(fieldOfView) * 0.5f);
  projection.nearClipPlane = nearClipPlane;
  return projection;
}

std::optional<ScreenPoint> Camera::WorldToScreenPoint(const Vector3& world) const {
  return screenProjection().WorldToScreenPoint(world);
}

std::optional<ScreenPoint> ScreenProjection::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 p = Vector3(worldToCamera * Vector4(world, 1.0f));
  Vector2 ndc;
  if (orthographic) {
    ndc = {p.x / (halfHeight * aspect), p.y / halfHeight};
  } else {
    // Points before the near plane have no pixel; a positive near plane also keeps z from being
    // zero or negative in the divisions. The orthographic branch has no such test and can return a
    // negative depth.
    if (p.z < nearClipPlane) return std::nullopt;
    ndc = {p.x / (p.z * tanHalfFov * aspect), p.y / (p.z * tanHalfFov)};
  }
  const Rect& px = pixels;
  // With an orthographic half height of 5, aspect 2 and an 800 x 400 viewport at the origin,
  // camera-space (5, 2.5, 10) has ndc (0.5, 0.5) and lands on pixel (600, 100) with depth 10.
  return ScreenPoint{{px.x + (ndc.x * 0.5f + 0.5f) * px.width, px.y + (0.5f - ndc.y * 0.5f) * px.height}, p.z};
}

// atDepth is measured along the camera's forward axis, not along the line to the point. A viewport
// without width or height maps to its centre on that axis, avoiding a division by zero.
Vector3 Camera::ScreenToWorldPoint(const Vector2& pixel, float atDepth) const {
  const Rect px = pixelRect();
  const Vector2 ndc{px.width > 0 ? ((pixel.x - px.x) / px.width - 0.5f) * 2.0f : 0.0f,
                    px.height > 0 ? (0.5f - (pixel.y - px.y) / px.height) * 2.0f : 0.0f};
  Vector3 local;
  if (orthographic) {
    local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, atDepth};
  } else {
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {ndc.x * atDepth * t * aspect(), ndc.y * atDepth * t, atDepth};
  }
  return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(local, 1.0f));
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> found;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return found;
  for (Scene* scene : engine->loadedScenes()) {
    for (Camera* c : scene->FindObjectsOfType<Camera>()) {
      if (c->isActiveAndEnabled()) found.push_back(c);
    }
  }
  // Stable, so cameras of equal depth stay in the order the scenes gave them, which also settles
  // which one main returns.
  std::stable_sort(found.begin(), found.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return found;
}

Camera* Camera::main() {
  const std::vector<Camera*> cameras = allCameras();
  return cameras.empty() ? nullptr : cameras.front();
}
