/*
 * Runs one spin of the machine from request to rest: takes the bet, turns the reels, evaluates the
 * window, pays, presents and goes idle again, or replays a recorded spin without paying. The work
 * sits in coroutines that poll state_, while callbacks from the reels and the win presentation
 * move it on through Advance. Each spin has a number, so a late callback of an earlier one changes
 * nothing. Three records are filled along the way: settled_ for the observer, settlement_ for the
 * settled event and settling_ for the recorder. EndSpin closes both kinds of run and may request
 * the next spin itself.
 */
#include "slot/spin/SpinCycle.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "slot/SlotController.h"
#include "slot/config/CoinProduct.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/spin/SpinOptions.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot/win/WinController.h"
#include "slot/win/WinDataText.h"

namespace Zelto {
namespace {

// Durations in seconds. Only the free-spin sound delay is scaled by SpinOptions::TimeShare where
// it is used; the message times stay the same in faster play.
constexpr float kRefusalMessageTime = 1.5f;
constexpr float kTimedJackPotMessageTime = 5.0f;
constexpr float kJackPotMessagePause = 3.0f;
constexpr float kBigWinTime = 3.0f;
constexpr float kFreeSpinSoundDelayAfterCoins = 1.5f;

// Adds `coins` to the balance and returns what it took: less than `coins` when the balance
// reaches the wallet's limit, so the read-outs show what was credited, not what was won.
std::int32_t Credit(SlotPlayer& player, std::int32_t coins) {
  const std::int32_t before = player.Coins();
  player.AddCoins(coins);
  // Widened to 64 bits before subtracting, so the difference cannot overflow. With room for only
  // 10 coins, a credit of 50 returns 10.
  return SaturateCoins(std::int64_t{player.Coins()} - before);
}

}  // namespace

SpinCycle::SpinCycle(SlotController& machine) : machine_(machine), jackpots_(machine) {}

void SpinCycle::Wire(SlotSpinServices services) {
  services_ = std::move(services);
  for (const std::string_view missing : services_.Missing()) {
    Debug::LogError("SlotController: the scene wired no " + std::string(missing) +
                    " service; the spin goes on without it");
  }
}

// Runs before a new spin or replay touches the stage. replayShown_ is kept apart from replaying_
// because EndSpin clears the latter while the banner stays up; the exchange hides the banner once.
void SpinCycle::EndPreviousDisplay() {
  IWinPresentation& presentation = services_.Presentation();
  presentation.WinEffectsShow(false, false);
  presentation.WinZoomCancel();
  presentation.WinLightCancel();
  if (WinController* winController = machine_.winController.get()) winController->ResetLineWinning();
  replaying_ = false;
  if (std::exchange(replayShown_, false)) services_.Stage().ShowReplayBanner(false);
}

void SpinCycle::Request() {
  // A request made while a spin holds the machine is dropped, not queued.
  if (HoldsTheMachine(state_)) return;

  EndPreviousDisplay();
  WinController* winController = machine_.winController.get();

  SlotPlayer* player = SlotController::MPlayer();
  if (player == nullptr) {
    Debug::LogError("SlotController: a spin needs the scene's wallet (SlotPlayer)");
    // The display was cancelled above, so its completion may never come. Moving a presenting spin
    // to Ending lets its routine leave the wait; in other states this does nothing.
    ReleasePresentingSpin();
    return;
  }
  const auto refuse = [this](const char* message) {
    if (message != nullptr) services_.Popups().ShowMessage("", message, kRefusalMessageTime, {});
    services_.Controls().ResetAuto();
    ReleasePresentingSpin();
  };
  // Checks that can refuse the spin come before the free spin or bet is taken, so a refusal has
  // nothing to give back.
  if (!player->AnyLineSelected()) return refuse("Please select a any line.");
  if (machine_.auto_ && machine_.autoCount <= 0) return refuse(nullptr);  // the series is over; nothing is taken
  const std::int32_t balanceBefore = player->Coins();
  // A free spin is tried first; the bet is charged only when none was used.
  const bool freeSpin = player->ApllyFreeSpin();
  if (!freeSpin && !player->ApplyBet()) return refuse("You have no money.");
  // betTaken is measured from the balance before and after, while totalBet is the nominal stake,
  // which a free spin reports too.
  settled_ = {.autoSpin = machine_.auto_,
              .betTaken = freeSpin ? 0 : SaturateCoins(std::int64_t{balanceBefore} - player->Coins()),
              .totalBet = player->TotalBet(),
              .balanceBefore = balanceBefore};
  settlement_ = {.bet = freeSpin ? 0 : player->TotalBet()};

  ISpinStage& stage = services_.Stage();
  stage.PlayGameCanvasClip(StageClip::SpinStart);
  stage.StereoSetMax();
  stage.SetFreeBonusButtonEnabled(false);
  // A lines controller that generates every possible line does so when it starts, which may
  // be after the machine started; the lines are there by the first spin.
  if (winController && winController->lineBehL.empty()) {
    winController->lineBehL = FindSceneLines(machine_.gameObject().scene());
  }
  // Starts from an empty record. The stake goes in here, the stops once the reels rest and the
  // wins when they are paid.
  settling_ = SpinRecord{};
  settling_.lineBet = player->LineBet();
  settling_.lines = player->SelectedLinesCount();
  if (winController) settling_.played = winController->SelectedLines();
  settling_.freeSpin = freeSpin;
  settling_.bet = SaturateCoins(std::int64_t{balanceBefore} - player->Coins());
  settling_.balanceBefore = balanceBefore;
  // The spin before may still wait for a presentation the lines above cancelled; it must not
  // end its spin (music, stage, next request) in the middle of this one.
  machine_.StopRoutine(routine_);
  // Run stores the new number in spin_, which makes callbacks still carrying the previous number
  // ineffective.
  routine_ = machine_.StartRoutine(Run(spin_ + 1));
}

// Returns whether there was something to hurry. Turning reels are brought to rest and a
// presentation is cut short; in the other states that hold the machine only the count-up is
// finished, since payment and popups must run their course.
bool SpinCycle::QuickStop() {
  if (state_ == SpinState::ReelsTurning) {
    // Each reel is on its way to the stop drawn before it started, so the window and the pay
    // are those of the full spin; the last reel to rest reports as it would have.
    for (const Ref<SlotGroupBehavior>& reel : machine_.slotGroupsBeh) {
      // A reel that is already at rest, or has no target yet, declines and is left as it is.
      if (reel) reel->QuickStop();
    }
    return true;
  }
  if (state_ == SpinState::Presenting) {
    services_.Presentation().FinishShow();
    services_.Controls().FinishCountUp();
    // If FinishShow has already reported completion, the state is Ending by now and this call
    // changes nothing.
    Advance(spin_, SpinState::Presenting, SpinState::Ending);
    return true;
  }
  if (!HoldsTheMachine(state_)) return false;
  services_.Controls().FinishCountUp();
  return true;
}

void SpinCycle::ReleasePresentingSpin() { Advance(spin_, SpinState::Presenting, SpinState::Ending); }

void SpinCycle::Enter(SpinState state) {
  state_ = state;
  Debug::Log("Spin " + std::to_string(spin_) + ": " + std::string(SpinStateName(state)));
}

// Moves on only when both the spin number and the expected state match. A callback of spin 7
// arriving during spin 8 is ignored, and so is a second report of the same step.
void SpinCycle::Advance(std::uint32_t spin, SpinState from, SpinState to) {
  if (spin == spin_ && state_ == from) Enter(to);
}

Routine SpinCycle::Run(std::uint32_t spin) {
  spin_ = spin;
  services_.Controls().SetWinInfo(0);
  --machine_.autoCount;
  ++machine_.spinCount;
  // Must precede RotateSlots: its completion advances only from ReelsTurning, and entering the
  // state afterwards could overwrite a completion already reported and leave the loop below
  // waiting.
  Enter(SpinState::ReelsTurning);
  Debug::Log("Spins count from game start: " + std::to_string(machine_.spinCount));
  machine_.SetInputActivity(false);
  services_.Presentation().HideAllLines();
  services_.Sounds().StopAllClip(true);
  services_.Sounds().SoundPlayRotation(0.0f);
  // The cycle lives in the machine: while the machine does, so does `this`.
  machine_.RotateSlots(
      [alive = Ref<SlotController>(&machine_), this, spin] {
        if (!alive) return;
        services_.Sounds().StopLoopClip();
        Advance(spin, SpinState::ReelsTurning, SpinState::ReelsStopped);
      },
      SpinOptions::TimeShare());
  while (state_ == SpinState::ReelsTurning) co_await *machine_.wfs0_2;
  // Read after the wait because a reel's target may be given while it is still turning
  // (SetNextOrder).
  settling_.stops = LandedStops();

  bool hasLineWin = false;
  bool hasScatterWin = false;
  JackPotType jackPotType = JackPotType::None;
  bool won = false;
  // Without a win controller `won` stays false and the spin takes the losing path.
  if (WinController* winController = machine_.winController.get()) {
    winController->SearchWinSymbols();
    won = winController->HasAnyWinn(hasLineWin, hasScatterWin, jackPotType);
  }
  if (won) {
    services_.Presentation().WinEffectsShow(machine_.winLineFlashing == WinLineFlashing::All,
                                            machine_.winSymbolParticles);
    // Awaited, so EndSpin runs only after the payment and its presentation are over.
    co_await PayWinningSpin(spin, jackPotType);
  } else {
    FinishLosingSpin();
  }
  EndSpin();
}

// Pays in a fixed order: jackpot, coins, free spins, then the record, level progress, mini game
// and presentation. Run calls it only after a win was found, which is why the win controller is
// dereferenced without a check. Without a wallet it pays nothing and returns to Run.
Routine SpinCycle::PayWinningSpin(std::uint32_t spin, JackPotType jackPotType) {
  SlotPlayer* player = SlotController::MPlayer();
  WinController& winController = *machine_.winController;
  if (player == nullptr) co_return;

  Enter(SpinState::WaitingToPayJackpot);
  while (!NoPopUp()) co_await *machine_.wfs0_1;
  std::int32_t jackPotCoins = 0;
  if (jackPotType != JackPotType::None) {
    jackPotCoins = jackpots_.Take(*player, jackPotType);
    // Started as a routine of its own, so the payment does not wait for the celebration to end.
    if (Routine celebration = services_.Stage().JackpotCelebration()) machine_.StartRoutine(std::move(celebration));
  }
  if (jackPotCoins > 0) {
    Enter(SpinState::JackpotMessage);
    // Credited before the message is shown, so message and read-out give the amount the wallet
    // really took.
    jackPotCoins = Credit(*player, jackPotCoins);
    services_.Controls().SetWinInfo(jackPotCoins);
    const std::string amount = std::to_string(jackPotCoins);
    // When more spins may follow by themselves the message is timed and waited out in full, 5
    // seconds. Otherwise it is shown without a time and the routine goes on after 3 seconds; the
    // NoPopUp wait before level progress still holds back the later steps.
    if (player->HasFreeSpin() || machine_.auto_) {
      services_.Popups().ShowMessageJackpot(kTimedJackPotMessageTime, amount, jackPotType, {});
      co_await WaitSeconds(kTimedJackPotMessageTime);
    } else {
      services_.Popups().ShowMessageJackpot(amount, jackPotType);
      co_await WaitSeconds(kJackPotMessagePause);
    }
  }

  // For example 20 coins with a pay multiplier of 3 and a line bet of 5 give 300; with
  // useLineBetMultiplier off the last factor is 1 and the win is 60.
  const std::int32_t winCoins = SaturatedCoinProduct(
      {winController.GetWinCoins(), winController.GetPayMultiplier(), LineBetFactor(machine_.useLineBetMultiplier)});
  const std::int32_t creditedCoins = Credit(*player, winCoins);
  settlement_.won = creditedCoins;
  settlement_.jackpot = jackPotCoins;
  {
    // The credit splits as the pays do; the lines come first when the wallet's limit cut it.
    const std::int32_t scatterPay = winController.scatterWin ? winController.scatterWin->pay : 0;
    const std::int32_t linePay = SaturateCoins(std::int64_t{winController.GetWinCoins()} - scatterPay);
    // With line pay 30, scatter pay 20 and factors multiplying to 2, the win is 100. If the wallet
    // takes only 70, the lines get min(70, 60) = 60 and the scatter the remaining 10.
    const std::int32_t lineCoins =
        std::min(creditedCoins, SaturatedCoinProduct({linePay, winController.GetPayMultiplier(),
                                                      LineBetFactor(machine_.useLineBetMultiplier)}));
    settling_.lineWin = lineCoins;
    settling_.scatterWin = creditedCoins - lineCoins;
    settling_.jackpotType = static_cast<std::int32_t>(jackPotType);
    settling_.jackpotWin = jackPotCoins;
  }
  services_.Controls().SetWinInfo(SaturateCoins(std::int64_t{creditedCoins} + jackPotCoins));
  if (winCoins > 0) {
    // The threshold is compared with the coins won, so a nearly full wallet does not suppress the
    // big-win message, though its text shows the credited amount.
    if (winCoins >= player->MinWin() && player->UseBigWinCongratulation()) {
      Enter(SpinState::WaitingBigWin);
      while (!NoPopUp()) co_await *machine_.wfs0_1;
      services_.Popups().ShowBigWin("", std::to_string(creditedCoins), kBigWinTime);
    } else {
      services_.Sounds().SoundPlayWinCoins(0.0f);
    }
  }

  const std::int32_t freeSpins =
      SaturatedCoinProduct({winController.GetWinSpins(), winController.GetFreeSpinsMultiplier(),
                            LineBetFactor(machine_.useLineBetFreeSpinMultiplier)});
  const std::int32_t winLinesCount = winController.GetWinLinesCount();
  if (freeSpins > 0) {
    const bool paidCoins = winCoins > 0 || jackPotCoins > 0;
    // After a coin win the sound is held back to follow the coins: a time share of 0.5 gives 0.75
    // seconds.
    services_.Sounds().SoundPlayWinFreeSpin(paidCoins ? kFreeSpinSoundDelayAfterCoins * SpinOptions::TimeShare()
                                                      : 0.0f);
  }
  player->AddFreeSpins(freeSpins);
  settling_.freeSpinsWon = freeSpins;
  // Evaluated after AddFreeSpins, so spins won just now count towards playing on automatically.
  machine_.playFreeSpins = player->AutoPlayFreeSpins() && player->HasFreeSpin();
  jackpots_.Grow(*player);
  // Paid in full: kept now, even when the scene ends while the spin waits for a window below.
  RecordSettled();
  // Raised once the pay is credited and recorded, so listeners find the new balance.
  if (winController.scatterWin) winController.scatterWin->winEvent.Raise();

  Enter(SpinState::WaitingLevelProgress);
  while (!NoPopUp()) co_await *machine_.wfs0_1;
  const float lineBet = static_cast<float>(LineBetFactor(machine_.useLineBetProgressMultiplier));
  // For example a progress of 2 with 3 winning lines and a line-bet factor of 5 adds 30.
  player->AddLevelProgress(machine_.winSpinLevelProgress * static_cast<float>(winLinesCount) * lineBet);
  winController.StartLineEvents();

  Enter(SpinState::WaitingMiniGame);
  while (services_.Stage().MiniGameStarted()) co_await *machine_.wfs0_1;
  settled_.winCoins = SaturateCoins(std::int64_t{creditedCoins} + jackPotCoins);
  settled_.jackPotType = jackPotType;
  settled_.freeSpinsWon = freeSpins;
  // The observer hears of the result only after the mini game is over, and before input is
  // unlocked below.
  Settle(*player);
  // Entered before the show starts, because its completion advances only from Presenting; the loop
  // at the end depends on that change.
  Enter(SpinState::Presenting);
  // Input stays locked while free spins are played automatically.
  if (!machine_.playFreeSpins) machine_.SetInputActivity(true);
  services_.Presentation().SetTimeShare(SpinOptions::TimeShare());
  services_.Presentation().WinSymbolShow(
      machine_.winShowType, machine_.winLineFlashing == WinLineFlashing::Sequenced,
      [](const WinData& win) { Debug::Log("lineWin : " + ToString(win)); }, {}, {},
      [alive = Ref<SlotController>(&machine_), this, spin] {
        if (alive) Advance(spin, SpinState::Presenting, SpinState::Ending);
      });
  while (state_ == SpinState::Presenting) co_await *machine_.wfs0_2;
}

// Never waits, so it is a plain method. The win fields of settled_ and settling_ keep the defaults
// set in Request, and without a wallet nothing is settled or recorded.
void SpinCycle::FinishLosingSpin() {
  Enter(SpinState::Ending);
  SlotPlayer* player = SlotController::MPlayer();
  if (player != nullptr) jackpots_.Grow(*player);
  services_.Sounds().SoundPlaySlotLoose(0.0f);
  if (player != nullptr) {
    player->AddLevelProgress(machine_.loseSpinLevelProgress);
    machine_.playFreeSpins = player->AutoPlayFreeSpins() && player->HasFreeSpin();
    Settle(*player);
  }
  RecordSettled();
  machine_.SetInputActivity(true);
}

void SpinCycle::Settle(const SlotPlayer& player) {
  settled_.balance = player.Coins();
  // Before the controls are unlocked: an observer that ends the series does it for this spin.
  services_.Observer().SpinSettled(settled_);
}

void SpinCycle::RecordSettled() {
  const SlotPlayer* player = SlotController::MPlayer();
  if (!recorder_ || player == nullptr) return;
  settling_.balanceAfter = player->Coins();
  // The record is moved out and replaced by an empty one, so anything written to settling_ after
  // this call does not reach the recorder.
  recorder_(std::move(settling_));
  settling_ = SpinRecord{};
}

// A missing reel yields -1 instead of being left out, so index i always means reel i. Replay
// refuses a record holding such a stop.
std::vector<std::int32_t> SpinCycle::LandedStops() const {
  std::vector<std::int32_t> stops;
  stops.reserve(machine_.slotGroupsBeh.size());
  for (const Ref<SlotGroupBehavior>& reel : machine_.slotGroupsBeh)
    stops.push_back(reel ? reel->NextOrderPosition() : -1);
  return stops;
}

// Returns false, leaving the display untouched, while a spin holds the machine, during auto play
// or when the stops do not fit.
bool SpinCycle::Replay(const SpinRecord& spin) {
  if (HoldsTheMachine(state_) || machine_.auto_) return false;
  const auto& reels = machine_.slotGroupsBeh;
  // The size is compared first, and `fits` ends the loop at the first mismatch, so stops[i] is
  // never read out of range. A strip of 20 symbols accepts stops 0 to 19.
  bool fits = spin.stops.size() == reels.size();
  for (std::size_t i = 0; fits && i < reels.size(); ++i) {
    fits = reels[i] && spin.stops[i] >= 0 && static_cast<std::size_t>(spin.stops[i]) < reels[i]->symbOrder.size();
  }
  if (!fits) {
    Debug::LogWarning("SlotController: the recorded stops " + JoinNumbers(spin.stops) +
                      " do not fit this machine's reels; nothing is replayed");
    return false;
  }
  EndPreviousDisplay();
  ISpinStage& stage = services_.Stage();
  stage.PlayGameCanvasClip(StageClip::SpinStart);
  stage.StereoSetMax();
  stage.SetFreeBonusButtonEnabled(false);
  WinController* winController = machine_.winController.get();
  if (winController && winController->lineBehL.empty()) {
    winController->lineBehL = FindSceneLines(machine_.gameObject().scene());
  }
  machine_.StopRoutine(routine_);
  routine_ = machine_.StartRoutine(RunReplay(spin_ + 1, spin));
  return true;
}

// The record is taken by value because the coroutine outlives the call that started it. No bet,
// credit, free spin or level progress is touched here.
Routine SpinCycle::RunReplay(std::uint32_t spin, SpinRecord record) {
  spin_ = spin;
  replaying_ = true;
  replayShown_ = true;
  services_.Stage().ShowReplayBanner(true);
  services_.Controls().SetWinInfo(0);
  Enter(SpinState::ReelsTurning);
  Debug::Log("Replay of spin " + std::to_string(record.id) + " on " + JoinNumbers(record.stops));
  machine_.SetInputActivity(false);
  services_.Presentation().HideAllLines();
  services_.Sounds().StopAllClip(true);
  services_.Sounds().SoundPlayRotation(0.0f);
  // The reels get a pointer to the stops inside this coroutine's own record, which stays alive
  // through the wait below.
  machine_.RotateSlots(
      [alive = Ref<SlotController>(&machine_), this, spin] {
        if (!alive) return;
        services_.Sounds().StopLoopClip();
        Advance(spin, SpinState::ReelsTurning, SpinState::ReelsStopped);
      },
      SpinOptions::TimeShare(), &record.stops);
  while (state_ == SpinState::ReelsTurning) co_await *machine_.wfs0_2;

  bool won = false;
  if (WinController* winController = machine_.winController.get()) {
    // Searches the lines played in the recorded spin, not those selected now.
    winController->SearchWinSymbols(record.played);
    bool hasLineWin = false;
    bool hasScatterWin = false;
    JackPotType jackPotType = JackPotType::None;
    won = winController->HasAnyWinn(hasLineWin, hasScatterWin, jackPotType);
  }
  if (won) {
    services_.Presentation().WinEffectsShow(machine_.winLineFlashing == WinLineFlashing::All,
                                            machine_.winSymbolParticles);
    // Shows the recorded total instead of working it out again, so later changes of bet or
    // multipliers do not alter it.
    services_.Controls().SetWinInfo(SaturateCoins(record.TotalWin()));
    if (record.TotalWin() > 0) services_.Sounds().SoundPlayWinCoins(0.0f);
    Enter(SpinState::Presenting);
    machine_.SetInputActivity(true);
    services_.Presentation().SetTimeShare(SpinOptions::TimeShare());
    services_.Presentation().WinSymbolShow(machine_.winShowType, machine_.winLineFlashing == WinLineFlashing::Sequenced,
                                           {}, {}, {}, [alive = Ref<SlotController>(&machine_), this, spin] {
                                             if (alive) Advance(spin, SpinState::Presenting, SpinState::Ending);
                                           });
    while (state_ == SpinState::Presenting) co_await *machine_.wfs0_2;
  } else {
    Enter(SpinState::Ending);
    services_.Sounds().SoundPlaySlotLoose(0.0f);
    machine_.SetInputActivity(true);
  }
  EndSpin();
}

// Common end of spins and replays. A presented spin usually arrives already in Ending; the check
// avoids entering and logging that state twice, and covers a payment that returned early.
void SpinCycle::EndSpin() {
  if (state_ != SpinState::Ending) Enter(SpinState::Ending);
  services_.Sounds().PlayCurrentMusic();
  ISpinStage& stage = services_.Stage();
  stage.SetFreeBonusButtonEnabled(true);
  stage.PlayGameCanvasClip(StageClip::SpinEnd);
  stage.StereoSetMin();
  // Must come before Request below, which drops requests made while the state holds the machine.
  Enter(SpinState::Idle);
  // The replayed window stays on the reels, under its banner, until the next spin; a replay
  // is no spin of the session.
  if (std::exchange(replaying_, false)) return;
  machine_.SpinSettledEvent.Raise(settlement_);
  // Request stops routine_, the routine this call runs in, and starts the next one, so nothing may
  // be added after it. The observer is asked only when a series or automatic free spins would go
  // on.
  if ((machine_.auto_ || machine_.playFreeSpins) && services_.Observer().MayGoOn()) Request();
}

// Gives the neutral factor 1 when the option is off or there is no wallet, so callers can multiply
// without a check.
std::int32_t SpinCycle::LineBetFactor(bool useIt) const {
  const SlotPlayer* player = SlotController::MPlayer();
  return useIt && player != nullptr ? player->LineBet() : 1;
}

}  // namespace Zelto
