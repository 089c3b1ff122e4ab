/*
 * Builds the stage objects that the spin later looks up, and the free bonus with its plate. The
 * bonus component is created first, and the plate builder then fills in its time text and button.
 * Only after that is the button switched off, since the component needs to know its button by
 * then. A press travels back from the button to the same component.
 */
#include "content/slots/StageContent.h"

#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/FreeBonus.h"
#include "shell/stage/GameCanvas.h"
#include "shell/stage/StereoCamera.h"

namespace {

// Canvas units (1920 x 1080) from the centre, right of the reels, opposite the jackpot plates.
constexpr Vector2 kBonusPlate{795.0f, 210.0f};
// Centred at x 795, the plate spans 645 to 945, which leaves 15 units to the canvas edge at 960;
// vertically it covers 135 to 285.
constexpr Vector2 kBonusPlateSize{300.0f, 150.0f};

// The free bonus's plate: its caption, the time since the last bonus until it is due, then the
// button that takes it.
void BuildFreeBonusPlate(Scene& scene, FreeBonus& bonus) {
  GameObject& canvas = scene.CreateGameObject("FreeBonusCanvas");
  canvas.AddComponent<Canvas>().sortingOrder = 1;
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& plate = PopupWidgets::Element(canvas, "FreeBonusPlate", kBonusPlate, kBonusPlateSize);
  PopupWidgets::PanelImage(plate);
  PopupWidgets::Label(plate, "FreeBonusCaption", "FREE BONUS", {0.0f, 40.0f}, {280.0f, 40.0f},
                      {.fontSize = 28, .color = PopupWidgets::kGold, .bold = true});
  // The time starts empty and shares its centre with the button below, so the two occupy the same
  // spot on the plate.
  bonus.m_TextRemained = PopupWidgets::Label(plate, "FreeBonusTime", "", {0.0f, -18.0f}, {260.0f, 56.0f},
                                             {.fontSize = 34, .color = PopupWidgets::kCream, .bold = true});
  // The handler holds a Ref and tests it at each press, so a press does nothing once the bonus can
  // no longer be reached.
  Button& button = PopupWidgets::CandyButton(plate, "ButtonFree", "COLLECT", ArtHue::Green, {0.0f, -18.0f},
                                             {230.0f, 70.0f}, [target = Ref<FreeBonus>(bonus)] {
                                               if (FreeBonus* free = target.get()) free->ButtonGerFreePoints();
                                             });
  bonus.m_ButtonFree = &button.gameObject();
}

}  // namespace

void BuildSlotStage(Scene& scene) {
  // SpinStage::PlayGameCanvasClip finds this object by its name and plays through m_Animation;
  // renaming it or leaving the field unset would stop the spin clips without an error.
  GameObject& canvasObject = scene.CreateGameObject("GameCanvas");
  auto& canvas = canvasObject.AddComponent<GameCanvas>();
  canvas.m_Animation = &canvasObject.AddComponent<ClipPlayer>();

  scene.CreateGameObject("StereoCamera").AddComponent<StereoCamera>();

  GameObject& bonusObject = scene.CreateGameObject("FreeBonus");
  auto& bonus = bonusObject.AddComponent<FreeBonus>();
  BuildFreeBonusPlate(scene, bonus);
  bonus.SetButtonEnabled(false);  // shown once the bonus is due
}
