#include "platform/ui/PointerRaycast.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

bool CatchesPointer(Graphic& graphic, const Vector2& screenPoint) {
  return graphic.raycastTarget && graphic.isActiveAndEnabled() &&
         graphic.rectTransform().ContainsScreenPoint(screenPoint) &&
         CanvasGroup::GroupsLetPointerHit(graphic.gameObject());
}

// Reverse drawing order: children (last sibling first) lie on top of their parent, and a later
// component on the same object on top of an earlier one.
GameObject* TopmostIn(GameObject& object, const Vector2& screenPoint) {
  if (!object.activeInHierarchy()) return nullptr;
  const std::vector<Transform*>& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (GameObject* hit = TopmostIn((*it)->gameObject(), screenPoint)) return hit;
  }
  const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (CatchesPointer(**it, screenPoint)) return &object;
  }
  return nullptr;
}

// Where the ray through the pixel crosses the plane z = 0 (any point of it for a camera
// looking along that plane).
Vector3 PointOnWorldPlane(const Camera& camera, const Vector2& pixel) {
  const Vector3 nearPoint = camera.ScreenToWorldPoint(pixel, camera.nearClipPlane);
  const Vector3 farPoint = camera.ScreenToWorldPoint(pixel, camera.farClipPlane);
  const float dz = farPoint.z - nearPoint.z;
  if (std::abs(dz) < 1e-6f) return nearPoint;
  return nearPoint + (farPoint - nearPoint) * (-nearPoint.z / dz);
}

}  // namespace

std::optional<PointerHit> RaycastUi(const Vector2& screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // What a camera's canvas lays outside the viewport is not drawn, so it catches nothing.
    if ((*it)->drawingCamera() != nullptr && !(*it)->pixelRect().Contains(screenPoint)) continue;
    if (GameObject* hit = TopmostIn((*it)->gameObject(), screenPoint)) {
      return PointerHit{hit, true, Vector3((*it)->ScreenToCanvas(screenPoint), 0.0f)};
    }
  }
  return std::nullopt;
}

std::optional<PointerHit> RaycastColliders(const Vector2& screenPoint) {
  const std::vector<Camera*> cameras = Camera::allCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if (!(*it)->pixelRect().Contains(screenPoint)) continue;
    const Vector3 world = PointOnWorldPlane(**it, screenPoint);
    // Through a camera the pointer meets only what that camera shows.
    for (BoxCollider2D* collider : Physics2D::OverlapPointAll(Vector2(world))) {
      if ((*it)->DrawsRenderLayer(collider->gameObject().layer()))
        return PointerHit{&collider->gameObject(), false, world};
    }
  }
  return std::nullopt;
}

std::optional<PointerHit> RaycastPointer(const Vector2& screenPoint) {
  if (auto ui = RaycastUi(screenPoint)) return ui;
  return RaycastColliders(screenPoint);
}
