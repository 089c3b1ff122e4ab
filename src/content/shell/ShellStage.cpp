/*
 * Sets up the common base of the shell screens: an orthographic camera, a sky sprite behind
 * everything, and a canvas root to hang widgets on. Callers keep the returned sky renderer to hand
 * to their screen component, and parent their widgets to the returned root.
 */
#include "content/shell/ShellStage.h"

#include "content/popups/PopupWidgets.h"
#include "content/shell/ShellArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace ShellStage {

namespace {

constexpr const char* kSkyLayer = "ShellSky";
constexpr float kViewHalfHeight = 12.0f;
// Wider than the diagonal of a 16:9 view 24 units tall (49 units), so no corner shows at any turn.
constexpr float kSkySide = 52.0f;

}  // namespace

SpriteRenderer& AddSky(Scene& scene) {
  // The layer is registered before the sky renderer asks for it by name below.
  SortingLayer::Register(kSkyLayer);
  GameObject& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = kViewHalfHeight;
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.03f, 0.03f, 0.10f, 1.0f};

  GameObject& skyObject = scene.CreateGameObject("Sky");
  SpriteRenderer& sky = skyObject.AddComponent<SpriteRenderer>();
  sky.sprite = ShellArt::Sky();
  // Scales the square art to `kSkySide` world units whatever its resolution: 1024 pixels over 52
  // units is about 19.7 pixels a unit. An invalid sprite is left alone, and the camera's dark blue
  // shows instead.
  if (sky.sprite.valid()) sky.sprite.pixelsPerUnit = sky.sprite.rect.width / kSkySide;
  sky.SetSortingLayerName(kSkyLayer);
  return sky;
}

GameObject& AddCanvas(Scene& scene, const std::string& name) {
  // A scene that already has an event system keeps it, so a second canvas adds no other.
  if (scene.FindObjectOfType<EventSystem>(true) == nullptr)
    scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvas = scene.CreateGameObject(name + "Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  // The caller gets the stretched child, not the canvas object: "StartScreen" yields that root
  // under "StartScreenCanvas".
  return PopupWidgets::Stretched(canvas, name);
}

}  // namespace ShellStage
