/*
 * Per-frame and start-up glue between the lobby's canvas, the prize wheel and the avatar.
 */
#include "content/shell/LobbyStage.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "shell/scene/Main_Play_Lobby.h"
#include "wheel/MiniGameInstantiator.h"

void LobbyWheelGap::Update() {
  const ZeltoFW::MiniGameInstantiator* shower = wheel.get();
  const bool open = shower != nullptr && shower->MiniGame() != nullptr;
  // Acts only on a change; open_ starts false, so the canvas stays as built until a wheel first
  // appears.
  if (open == open_) return;
  open_ = open;
  if (CanvasGroup* group = middle.get()) {
    group->alpha = open ? 0.0f : 1.0f;
    group->interactable = !open;
    group->blocksRaycasts = !open;
  }
  if (Image* area = dragArea.get()) area->raycastTarget = !open;
}

void LobbyAvatarShow::Start() {
  if (Main_Play_Lobby* target = lobby.get()) {
    target->SetPlayerInfo();
    target->SetPlayerAvatar();
  }
}
