/*
 * Polls the key every frame and passes a press to the slot machine, if one exists.
 */
#include "slot_ui/spin/QuickStopKey.h"

#include "platform/input/Input.h"
#include "slot/SlotController.h"

namespace Zelto {

void QuickStopKey::Update() {
  if (!Input::GetKeyDown(kKey)) return;
  if (SlotController* machine = SlotController::Instance()) machine->QuickStop();
}

}  // namespace Zelto
