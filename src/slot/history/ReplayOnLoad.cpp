/*
 * Each update offers the idle machine the replay that is pending for its scene.
 */
#include "slot/history/ReplayOnLoad.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "slot/SlotController.h"
#include "slot/history/SpinHistory.h"

namespace Zelto {

void ReplayOnLoad::Update() {
  SpinHistory* history = SpinHistory::Installed();
  SlotController* controller = machine.get();
  // Tested before TakeReplay, which removes the request: taken while the machine is busy, the
  // replay would be lost.
  if (history == nullptr || controller == nullptr || controller->CurrentSpinState() != SpinState::Idle) return;
  if (auto spin = history->TakeReplay(controller->gameObject().scene().name())) controller->ReplaySpin(*spin);
}

}  // namespace Zelto
