#include "content/slots/AutoplayContent.h"

#include "content/popups/PopupTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "slot/SlotController.h"
#include "slot_ui/autoplay/AutoplayController.h"
#include "slot_ui/autoplay/PlaySession.h"
#include "slot_ui/hud/SlotMenuController.h"
#include "slot_ui/sound/ButtonClickSound.h"

Zelto::AutoplayController& BuildAutoplay(Scene& scene, Zelto::SlotController& machine, Zelto::SlotMenuController& hud) {
  // A session already running (the player came from another machine) keeps its own; this one
  // then removes itself.
  scene.CreateGameObject("PlaySession").AddComponent<Zelto::PlaySession>();
  auto& autoplay = scene.CreateGameObject("Autoplay").AddComponent<Zelto::AutoplayController>();
  autoplay.machine = machine;
  autoplay.hud = hud;
  autoplay.autoplayWindow = PopupPaths::kAutoplay;
  autoplay.realityCheckWindow = PopupPaths::kRealityCheck;

  // The read-out of the auto spins opens the window. It is one of the HUD's buttons, so the
  // spin cycle locks it with the others while the reels turn.
  if (Transform* readout = hud.transform().Find("AutoSpin/AutoSpinsCountTextWell")) {
    GameObject* well = &readout->gameObject();
    if (auto* image = well->GetComponent<Image>()) image->raycastTarget = true;
    Button& button = well->AddComponent<Button>();
    button.transition = SelectableTransition::ColorTint;
    button.onClick.Add([target = Ref<Zelto::AutoplayController>(autoplay)] {
      if (Zelto::AutoplayController* controller = target.get()) controller->OpenAutoplayWindow();
    });
    well->AddComponent<Zelto::ButtonClickSound>();
  }
  return autoplay;
}
