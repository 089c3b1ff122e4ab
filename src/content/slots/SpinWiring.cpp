/*
 * Gathers the scene's pieces into one bundle of services and hands it to the slot machine, whose
 * spin works through those interfaces. Popups, controls, win presentation and the autoplay
 * observer are filled in only when their component is found at wiring time. Sounds and stage are
 * always supplied, and they look for their targets on each call instead. The wallet is made by a
 * separate function and is not part of the bundle.
 */
#include "content/slots/SpinWiring.h"

#include <memory>

#include "content/slots/SpinWiringStage.h"
#include "platform/core/Scene.h"
#include "slot/SlotController.h"
#include "slot/presentation/WinPresentation.h"
#include "slot/presentation/WinPresentationService.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/autoplay/AutoplayController.h"
#include "slot_ui/hud/HudSpinControls.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/popups/SpinPopups.h"
#include "slot_ui/sound/SlotSoundController.h"
#include "slot_ui/sound/SoundMaster.h"

namespace {

using Zelto::SlotSoundController;
using Zelto::SoundMaster;

// The scene's slot sounds and sound master, looked up when used.
class SceneSpinSounds final : public Zelto::ISpinSounds {
public:
  // The instance is asked for on every call and never stored, so no stale pointer is kept here;
  // without a controller the call does nothing.
  void SoundPlayRotation(float delay) override {
    if (SlotSoundController* sounds = SlotSoundController::Instance()) sounds->SoundPlayRotation(delay);
  }
  void StopLoopClip() override {
    if (SlotSoundController* sounds = SlotSoundController::Instance()) sounds->StopLoopClip();
  }
  void SoundPlayWinCoins(float delay) override {
    if (SlotSoundController* sounds = SlotSoundController::Instance()) sounds->SoundPlayWinCoins(delay);
  }
  void SoundPlayWinFreeSpin(float delay) override {
    if (SlotSoundController* sounds = SlotSoundController::Instance()) sounds->SoundPlayWinFreeSpin(delay);
  }
  void SoundPlaySlotLoose(float delay) override {
    if (SlotSoundController* sounds = SlotSoundController::Instance()) sounds->SoundPlaySlotLoose(delay);
  }
  // This call and the next go to the sound master rather than the slot sounds, so either group
  // still works when the other's object is absent.
  void StopAllClip(bool stopMusic) override {
    if (SoundMaster* master = SoundMaster::Instance()) master->StopAllClip(stopMusic);
  }
  void PlayCurrentMusic() override {
    if (SoundMaster* master = SoundMaster::Instance()) master->PlayCurrentMusic();
  }
};

}  // namespace

Zelto::SlotPlayer& AddSlotWallet(Scene& scene, const Zelto::MachineConfig& machine, std::string_view machineName) {
  auto& wallet = scene.CreateGameObject("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
  wallet.Configure(machine.player);
  wallet.BindJackPots(machineName, machine);
  return wallet;
}

// The machine's menuController is read once, here, so it must be assigned before this call;
// setting it later does not add the controls to the services.
void WireSpinCycle(Scene& scene, Zelto::SlotController& machine) {
  Zelto::SlotSpinServices services;
  if (auto* gui = scene.FindObjectOfType<Zelto::SlotGuiController>(true)) {
    services.popups = std::make_shared<Zelto::SpinPopups>(*gui);
  }
  services.sounds = std::make_shared<SceneSpinSounds>();
  if (machine.menuController) services.controls = std::make_shared<Zelto::HudSpinControls>(machine.menuController);
  // Only the machine's own object is searched, which is where BuildWinPresentation adds the
  // component, so that has to run first.
  if (auto* presentation = machine.gameObject().GetComponent<Zelto::WinPresentation>()) {
    services.presentation = std::make_shared<Zelto::WinPresentationService>(*presentation);
  }
  services.stage = std::make_shared<SpinStage>(machine);
  if (auto* autoplay = scene.FindObjectOfType<Zelto::AutoplayController>(true)) {
    services.observer = std::make_shared<Zelto::AutoplaySpinObserver>(*autoplay);
  }
  // The bundle is moved into the machine; services must not be read after this line.
  machine.WireSpinServices(std::move(services));
}
