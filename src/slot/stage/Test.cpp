/*
 * Drives the slot screen by itself through a routine that never returns.
 */
#include "slot/stage/Test.h"

#include "shell/stage/JackpotCoin.h"
#include "slot/SlotController.h"

void Test::Start() { StartRoutine(Loop()); }

Routine Test::Loop() {
  while (true) {
    co_await WaitSeconds(kBeforeSpin);
    // Looked up anew each round, so a missing machine only skips that press.
    if (Zelto::SlotController* machine = Zelto::SlotController::Instance()) machine->SpinPress();
    co_await WaitSeconds(kBeforeCelebration);
    if (JackpotCoin* coins = JackpotCoin::Get()) StartRoutine(coins->StartStartupRunning());
    co_await WaitSeconds(kBeforeNextRound);
  }
}
