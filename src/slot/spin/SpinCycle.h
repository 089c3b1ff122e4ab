#pragma once

#include <cstdint>
#include <functional>

#include "platform/routine/Routine.h"
#include "slot/config/SlotEnums.h"
#include "slot/history/SpinRecord.h"
#include "slot/spin/SpinServices.h"
#include "slot/spin/SpinState.h"
#include "slot/wallet/JackpotBank.h"

namespace Zelto {

class SlotController;
class SlotPlayer;

// What one spin took and paid, told as it ends: `bet` is 0 for a free spin; `won` the line and
// scatter coins credited, `jackpot` the jackpot's.
struct SpinSettlement {
  std::int64_t bet = 0;
  std::int64_t won = 0;
  std::int64_t jackpot = 0;
};

// One spin after another of a machine: a request takes a free spin or the bet, turns the reels,
// pays what the window won, presents it and either unlocks the controls or requests the next
// spin of a series. The spin's progress is one SpinState; the callbacks of the reels and of the
// presentation move it on only while it is still their spin's state, so a late callback of an
// ended spin cannot touch the next one.
//
// Every settled spin is handed to the recorder, once it has paid. A replay plays a recorded spin
// again on the same reels: the reels land on its stops, its lines are evaluated and presented,
// and the HUD shows what it won; nothing is taken or paid, and neither the level progress nor
// the jackpots move. A replay is not recorded and never requests a next spin; its banner stays
// up with the replayed window until the next spin or replay starts.
class SpinCycle {
public:
  using Recorder = std::function<void(SpinRecord spin)>;

  explicit SpinCycle(SlotController& machine);

  SpinState State() const { return state_; }
  const SlotSpinServices& Services() const { return services_; }
  const JackpotBank& Jackpots() const { return jackpots_; }

  // Takes the scene's services; logs an error naming each one the scene left out, whose calls
  // then do nothing.
  void Wire(SlotSpinServices services);
  // Requests one spin; ignored while a spin holds the machine, refused with a message when no
  // line is selected or neither a free spin nor the bet can be taken.
  void Request();
  // A press that hurries the spin under way: while the reels turn they come to rest on their
  // stops at once; while the wins are paid the count-up shows its final figure; while they are
  // presented the show ends, with the final figures shown, and the spin ends. False when no
  // spin is under way (the press is then a request).
  bool QuickStop();
  // Plays `spin` again; false (and nothing happens) while a spin holds the machine, in an
  // auto-spin series, or when the stops do not fit the reels.
  bool Replay(const SpinRecord& spin);
  bool Replaying() const { return replaying_; }
  void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

private:
  // From the start of the spin to its end, as a routine run by the machine.
  Routine Run(std::uint32_t spin);
  Routine PayWinningSpin(std::uint32_t spin, JackPotType jackPotType);
  Routine RunReplay(std::uint32_t spin, SpinRecord record);
  void FinishLosingSpin();
  // The end of the last spin's display, before a new spin or a replay.
  void EndPreviousDisplay();
  // Where the spin's reels came to rest, left to right.
  std::vector<std::int32_t> LandedStops() const;
  // Hands the settling spin to the recorder with the balance it leaves.
  void RecordSettled();
  void EndSpin();
  // Reports the spin's figures, the balance read now, to the scene's observer.
  void Settle(const SlotPlayer& player);
  // A refused request has cancelled the presentation of the spin before it: that spin is over.
  void ReleasePresentingSpin();

  void Enter(SpinState state);
  // Moves spin `spin` from `from` to `to`; nothing when the cycle has moved on since.
  void Advance(std::uint32_t spin, SpinState from, SpinState to);
  bool NoPopUp() const { return services_.Popups().HasNoPopUp(); }
  // The wallet's line bet when `useIt`, else 1.
  std::int32_t LineBetFactor(bool useIt) const;

  SlotController& machine_;
  SlotSpinServices services_;
  JackpotBank jackpots_;
  RoutineHandle routine_;
  SpinState state_ = SpinState::Idle;
  std::uint32_t spin_ = 0;  // the spin the state belongs to
  SettledSpin settled_;     // the figures of that spin, filled in as it goes
  Recorder recorder_;
  SpinRecord settling_;        // what the spin in progress has staked and won so far
  bool replaying_ = false;     // a replay runs, from its start until its end of spin
  bool replayShown_ = false;   // the replay banner is up: until the next spin or replay starts
  SpinSettlement settlement_;  // of the spin running, for the payout meter
};

}  // namespace Zelto
