#pragma once

#include <string>

#include "../popups/PopupRig.h"
#include "platform/ui/Image.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/hud/SlotMenuController.h"
#include "slot_ui/spin/StartButtonBehavior.h"

// A HUD with every read-out, two plain buttons, a spin button and one button that is inactive
// when the HUD starts, over a wallet that saves nothing, beside a popup layer whose level-up
// window is the rig's message window. Headless on the manual clock (1/60 s frames).
struct HudRig {
  PopupRig popups;
  Zelto::SlotPlayer* wallet = &GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
  GameObject* root = &GameObject::Create("HUD");
  Zelto::SlotMenuController* hud = &root->AddComponent<Zelto::SlotMenuController>();
  Button* plain = &Child("LineBetPlus").AddComponent<Button>();
  Button* spin = &Child("spinButton").AddComponent<Button>();
  Button* hidden = &Child("Hidden").AddComponent<Button>();

  explicit HudRig(float winCoinsTweenTime = 1.0f) {
    popups.gui->LevelUpCongratulationPrefab = PopupRig::kMessage;
    wallet->levelUpReward = 500;
    spin->gameObject().AddComponent<Zelto::StartButtonBehavior>();
    hidden->gameObject().SetActive(false);
    hud->levelSlider = &Child("levelSlider").AddComponent<Image>();
    hud->LevelNumberText = &Label("LevelNumberText");
    hud->BalanceSumText = &Label("BalanceSumText");
    hud->LineBetSumText = &Label("LineBetSumText");
    hud->TotalBetSumText = &Label("TotalBetSumText");
    hud->LinesCountText = &Label("LinesCountText");
    hud->AutoSpinsCountText = &Label("AutoSpinsCountText");
    hud->FreeSpinText = &Label("FreeSpinText");
    hud->FreeSpinCountText = &Label("FreeSpinCountText");
    hud->InfoText = &Label("InfoText");
    hud->MiniJackpotSumText = &Label("MiniJackpotSumText");
    hud->MaxiJackpotSumText = &Label("MaxiJackpotSumText");
    hud->MegaJackpotSumText = &Label("MegaJackpotSumText");
    hud->spinButton = spin;
    hud->winCoinsTweenTime = winCoinsTweenTime;
    popups.engine.Frame();  // the wallet loads, the HUD wires itself and reads everything
  }

  GameObject& Child(const std::string& name) const {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&root->transform(), false);
    return child;
  }
  Text& Label(const std::string& name) const { return Child(name).AddComponent<Text>(); }

  void Step(double seconds) { popups.engine.Step(seconds); }
  void Frame() { popups.engine.Frame(); }
  std::string Info() const { return hud->InfoText->text; }
  float Fill() const { return hud->levelSlider->fillAmount; }
};
