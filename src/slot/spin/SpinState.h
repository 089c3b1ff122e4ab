#pragma once

#include <string_view>

namespace Zelto {

// Where a spin stands. The spin routine moves through these in order, skipping the states that
// do not apply (a losing spin goes from ReelsStopped straight to Ending); each waiting state is
// left once its condition holds, which is tested at once and then at the routine's interval.
enum class SpinState {
  Idle,                  // no spin: a request may start one
  ReelsTurning,          // the reels turn towards their stops
  ReelsStopped,          // every reel is at rest; the routine evaluates the window when it wakes
  WaitingToPayJackpot,   // a win waits for the open popups to close before paying
  JackpotMessage,        // the jackpot window is shown and the routine waits its time
  WaitingBigWin,         // the big-win window waits for the open popups to close
  WaitingLevelProgress,  // the level progress waits for the open popups to close
  WaitingMiniGame,       // the fortune-wheel mini-game runs
  Presenting,            // the wins are presented; a new spin may already be requested
  Ending,                // music, stage and free-bonus button are restored
};

// True while a spin holds the machine: from its start until the wins are paid. A request for a
// new spin is ignored then.
constexpr bool HoldsTheMachine(SpinState state) {
  return state != SpinState::Idle && state != SpinState::Presenting && state != SpinState::Ending;
}

// Lower-case words for the log: "reels turning".
std::string_view SpinStateName(SpinState state);

}  // namespace Zelto
