/*
 * Works out which pixels a canvas covers, how large its units are and in what order root canvases
 * draw. Everything starts from drawingCamera(): it decides pixelRect(), from which scale, size and
 * both point conversions follow, and also a canvas's place in the order. Nothing is cached here,
 * so each call works from the current camera, screen and settings.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

Camera* Canvas::drawingCamera() const {
  Camera* camera = worldCamera.get();
  if (camera == nullptr || !camera->isActiveAndEnabled()) return nullptr;
  const Rect px = camera->pixelRect();
  return px.width > 0 && px.height > 0 ? camera : nullptr;
}

Rect Canvas::pixelRect() const {
  if (const Camera* camera = drawingCamera()) return camera->pixelRect();
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
  const Rect px = pixelRect();
  // An empty area or reference would give ratios of zero or a division by zero, so those cases use
  // the override too, or 1 if it is not positive. size() and ScreenToCanvas() divide by the
  // result.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
      px.width <= 0 || px.height <= 0) {
    return scaleFactorOverride > 0 ? scaleFactorOverride : 1.0f;
  }
  const float byWidth = px.width / referenceResolution.x;
  const float byHeight = px.height / referenceResolution.y;
  if (scaleMode == CanvasScaleMode::Fit) return std::min(byWidth, byHeight);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Averaging logarithms gives a geometric blend: width ratio 2 and height ratio 1 at match 0.5
  // yield about 1.41, not 1.5.
  return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

Vector2 Canvas::size() const {
  const Rect px = pixelRect();
  return Vector2(px.width, px.height) / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(const Vector2& p) const {
  const Rect px = pixelRect();
  const float f = scaleFactor();
  // Subtracting from yMax flips the axis: in a 1920x1080 area at the origin with factor 2, (100,
  // 50) becomes (200, 980).
  return {px.x + p.x * f, px.yMax() - p.y * f};
}

Vector2 Canvas::ScreenToCanvas(const Vector2& p) const {
  const Rect px = pixelRect();
  const float f = scaleFactor();
  return {(p.x - px.x) / f, (px.yMax() - p.y) / f};
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
  std::vector<Canvas*> found;
  Engine* engine = Engine::Current();
  if (engine == nullptr) return found;
  for (Scene* scene : engine->loadedScenes()) {
    for (Canvas* c : scene->FindObjectsOfType<Canvas>()) {
      if (c->isActiveAndEnabled() && c->isRootCanvas()) found.push_back(c);
    }
  }
  // A canvas drawn through a camera goes with it, at that camera's place in the drawing order;
  // the overlays come after every camera. Scenes of overlays alone need not list their cameras.
  std::vector<Camera*> cameras;
  if (std::any_of(found.begin(), found.end(), [](const Canvas* c) { return c->drawingCamera() != nullptr; }))
    cameras = Camera::allCameras();
  std::vector<std::pair<size_t, Canvas*>> keyed;
  keyed.reserve(found.size());
  for (Canvas* c : found) {
    const Camera* camera = c->drawingCamera();
    // Overlays get end(), hence an index one past the last camera: with two cameras, their
    // canvases key 0 and 1, overlays 2.
    const auto at = camera != nullptr ? std::find(cameras.begin(), cameras.end(), camera) : cameras.end();
    keyed.emplace_back(static_cast<size_t>(at - cameras.begin()), c);
  }
  // Stability keeps scene order among canvases with equal camera index and sortingOrder.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second->sortingOrder < b.second->sortingOrder;
  });
  for (size_t i = 0; i < keyed.size(); ++i) found[i] = keyed[i].second;
  return found;
}
