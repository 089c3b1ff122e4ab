#include "content/login/LoginScene.h"

#include "content/login/LoginScreen.h"
#include "content/shell/PersistentServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

void BuildSignInScene(Scene& scene) {
  AddPersistentServices(scene);
  GameObject& canvas = scene.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  GameObject& root = scene.CreateGameObject("LoginScreen");
  root.transform().SetParent(&canvas.transform(), false);
  root.AddComponent<RectTransform>().SetAnchorsStretch();
  BuildLoginScreen(root);
}
