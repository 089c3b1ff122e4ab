/*
 * Turns the spin's stage requests into calls on the scene's objects. The canvas clips and the
 * replay banner are found by name through the machine's scene, while the stereo rig, coins, free
 * bonus and slot events come from static accessors. Only the reference to the machine is kept
 * between calls.
 */
#include "content/slots/SpinWiringStage.h"

#include "content/slots/HistoryContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/FreeBonus.h"
#include "shell/stage/GameCanvas.h"
#include "shell/stage/JackpotCoin.h"
#include "shell/stage/StereoCamera.h"
#include "slot/SlotController.h"
#include "wheel/SlotEvents.h"

namespace {

// The canvas clips of the slot scenes, named as the stage builds them.
const char* ClipName(Zelto::StageClip clip) {
  // There is no default case, so compilers that check enum switches can point out a clip added
  // without a name.
  switch (clip) {
    case Zelto::StageClip::SpinStart: return "GameCanvasAnimation1";
    case Zelto::StageClip::SpinEnd: return "GameCanvasAnimation2";
  }
  return "";
}

}  // namespace

SpinStage::SpinStage(Zelto::SlotController& machine) : machine_(&machine) {}

void SpinStage::PlayGameCanvasClip(Zelto::StageClip clip) {
  if (!machine_) return;
  GameObject* object = machine_->gameObject().scene().Find("GameCanvas");
  GameCanvas* canvas = object != nullptr ? object->GetComponent<GameCanvas>() : nullptr;
  if (canvas != nullptr && canvas->m_Animation) canvas->m_Animation->Play(ClipName(clip));
}

void SpinStage::StereoSetMax() {
  if (StereoCamera* rig = StereoCamera::Get()) rig->SetMax();
}

void SpinStage::StereoSetMin() {
  if (StereoCamera* rig = StereoCamera::Get()) rig->SetMin();
}

Routine SpinStage::JackpotCelebration() {
  JackpotCoin* coins = JackpotCoin::Get();
  // Without coins an empty Routine is returned, so the caller receives a value either way.
  return coins != nullptr ? coins->StartStartupRunning() : Routine();
}

void SpinStage::SetFreeBonusButtonEnabled(bool enabled) {
  if (FreeBonus* bonus = FreeBonus::Get()) bonus->SetButtonClickable(enabled);
}

bool SpinStage::MiniGameStarted() const {
  const Zelto::SlotEvents* events = Zelto::SlotEvents::Instance();
  // Missing slot events count as no mini game running.
  return events != nullptr && events->MiniGameStarted();
}

void SpinStage::ShowReplayBanner(bool shown) {
  if (!machine_) return;
  // The banner waits hidden, where the scene's Find does not look: it is reached through its canvas.
  GameObject* canvas = machine_->gameObject().scene().Find(kReplayCanvasName);
  Transform* banner = canvas != nullptr ? canvas->transform().Find(kReplayBannerName) : nullptr;
  // Only the banner is switched; its canvas has to stay active, or the scene's Find above would no
  // longer reach it.
  if (banner != nullptr) banner->gameObject().SetActive(shown);
}
