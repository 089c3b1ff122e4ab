#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"

float Canvas::scaleFactor() const {
  const float sw = static_cast<float>(Screen::width());
  const float sh = static_cast<float>(Screen::height());
  if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) {
    return scaleFactorOverride > 0 ? scaleFactorOverride : 1.0f;
  }
  const float byWidth = sw / referenceResolution.x;
  const float byHeight = sh / referenceResolution.y;
  if (scaleMode == CanvasScaleMode::Fit) return std::min(byWidth, byHeight);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

Vector2 Canvas::size() const {
  const float f = scaleFactor();
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / f;
}

Vector2 Canvas::CanvasToScreen(const Vector2& p) const {
  const float f = scaleFactor();
  return {p.x * f, static_cast<float>(Screen::height()) - p.y * f};
}

Vector2 Canvas::ScreenToCanvas(const Vector2& p) const {
  const float f = scaleFactor();
  return {p.x / f, (static_cast<float>(Screen::height()) - p.y) / f};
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
  std::stable_sort(found.begin(), found.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return found;
}
