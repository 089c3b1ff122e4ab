/*
 * Gives each spin state a fixed phrase; the views point at string literals, so they stay valid
 * after the call.
 */
#include "slot/spin/SpinState.h"

namespace Zelto {

std::string_view SpinStateName(SpinState state) {
  switch (state) {
    case SpinState::Idle: return "idle";
    case SpinState::ReelsTurning: return "reels turning";
    case SpinState::ReelsStopped: return "reels stopped";
    case SpinState::WaitingToPayJackpot: return "waiting to pay the jackpot";
    case SpinState::JackpotMessage: return "jackpot message";
    case SpinState::WaitingBigWin: return "waiting to show the big win";
    case SpinState::WaitingLevelProgress: return "waiting to add level progress";
    case SpinState::WaitingMiniGame: return "waiting for the mini-game";
    case SpinState::Presenting: return "presenting";
    case SpinState::Ending: return "ending";
  }
  // With no default case, compilers can warn when a new state lacks a phrase; a value outside the
  // enumeration ends here.
  return "unknown";
}

}  // namespace Zelto
