#include "content/slots/StageContent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/FreeBonus.h"
#include "shell/stage/GameCanvas.h"
#include "shell/stage/StereoCamera.h"

void BuildSlotStage(Scene& scene) {
  GameObject& canvasObject = scene.CreateGameObject("GameCanvas");
  auto& canvas = canvasObject.AddComponent<GameCanvas>();
  canvas.m_Animation = &canvasObject.AddComponent<ClipPlayer>();

  scene.CreateGameObject("StereoCamera").AddComponent<StereoCamera>();

  GameObject& bonusObject = scene.CreateGameObject("FreeBonus");
  auto& bonus = bonusObject.AddComponent<FreeBonus>();
  GameObject& button = scene.CreateGameObject("ButtonFree");
  button.transform().SetParent(&bonusObject.transform(), false);
  button.AddComponent<Button>();
  bonus.m_ButtonFree = &button;
  bonus.SetButtonEnabled(false);  // shown once the bonus is due
}
