// The spin cycle of the machine: from the spin button's press to the end of the spin.
#include <algorithm>
#include <limits>
#include <string>

#include "platform/log/Debug.h"
#include "platform/tween/ParallelTween.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot/win/WinController.h"
#include "slot/win/WinDataText.h"

namespace Zelto {
namespace {

constexpr float kRefusalMessageTime = 1.5f;
constexpr float kTimedJackPotMessageTime = 5.0f;
constexpr float kJackPotMessagePause = 3.0f;
constexpr float kBigWinTime = 3.0f;
constexpr float kFreeSpinSoundDelayAfterCoins = 1.5f;

// `percent` % of `start`, truncated towards zero; kept within the coin range.
std::int32_t PercentOf(std::int32_t start, std::int32_t percent) {
  const double value = static_cast<double>(start) * static_cast<double>(percent) / 100.0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, -kMax, kMax));
}

}  // namespace

void SlotController::SpinPress() {
  if (SlotPlayer* player = MPlayer()) autoCount = player->AutoSpinCount();
  RunSlots();
}

void SlotController::RunSlots() {
  if (slotsRunned) return;

  IWinPresentation& presentation = services.Presentation();
  presentation.WinEffectsShow(false, false);
  presentation.WinZoomCancel();
  presentation.WinLightCancel();
  if (winController) winController->ResetLineWinning();

  SlotPlayer* player = MPlayer();
  if (player == nullptr) {
    Debug::LogError("SlotController: a spin needs the scene's wallet (SlotPlayer)");
    ReleasePresentingSpin();
    return;
  }
  const auto refuse = [this](const char* message) {
    if (message != nullptr) services.Popups().ShowMessage("", message, kRefusalMessageTime, {});
    services.Controls().ResetAuto();
    ReleasePresentingSpin();
  };
  if (!player->AnyLineSelected()) return refuse("Please select a any line.");
  if (auto_ && autoCount <= 0) return refuse(nullptr);  // the series is over; nothing is taken
  if (!player->ApllyFreeSpin() && !player->ApplyBet()) return refuse("You have no money.");

  ISpinStage& stage = services.Stage();
  stage.PlayGameCanvasClip("GameCanvasAnimation1");
  stage.StereoSetMax();
  stage.SetFreeBonusButtonEnabled(false);
  // A lines controller that generates every possible line does so when it starts, which may
  // be after the machine started; the lines are there by the first spin.
  if (winController && winController->lineBehL.empty()) {
    winController->lineBehL = FindSceneLines(gameObject().scene());
  }
  // The spin before may still wait for a presentation the lines above cancelled; it must not
  // end its spin (music, stage, next request) in the middle of this one.
  StopRoutine(spinRoutine_);
  spinRoutine_ = StartRoutine(RunSlotsAsync());
}

void SlotController::ReleasePresentingSpin() {
  if (currentSpin_) currentSpin_->showEnd = true;
}

Routine SlotController::RunSlotsAsync() {
  auto spin = std::make_shared<SpinProgress>();
  currentSpin_ = spin;
  services.Controls().SetWinInfo(0);
  --autoCount;
  ++spinCount;
  slotsRunned = true;
  Debug::Log("Spins count from game start: " + std::to_string(spinCount));
  SetInputActivity(false);
  services.Presentation().HideAllLines();
  services.Sounds().StopAllClip(true);
  services.Sounds().SoundPlayRotation(0.0f);
  RotateSlots([self = Ref<SlotController>(this), spin] {
    if (self) self->services.Sounds().StopLoopClip();
    spin->fullRotated = true;
  });
  while (!spin->fullRotated) co_await *wfs0_2;

  bool hasLineWin = false;
  bool hasScatterWin = false;
  JackPotType jackPotType = JackPotType::None;
  bool won = false;
  if (winController) {
    winController->SearchWinSymbols();
    won = winController->HasAnyWinn(hasLineWin, hasScatterWin, jackPotType);
  }
  if (won) {
    services.Presentation().WinEffectsShow(winLineFlashing == WinLineFlashing::All, winSymbolParticles);
    co_await PayWinningSpin(spin, jackPotType);
  } else {
    FinishLosingSpin();
  }
  EndSpin();
}

Routine SlotController::PayWinningSpin(std::shared_ptr<SpinProgress> spin, JackPotType jackPotType) {
  SlotPlayer* player = MPlayer();
  if (player == nullptr) co_return;

  while (!NoPopUp()) co_await *wfs0_1;
  const std::int32_t jackPotCoins = TakeJackPot(jackPotType);
  if (jackPotType != JackPotType::None && jackPotCoins > 0) {
    player->AddCoins(jackPotCoins);
    services.Controls().SetWinInfo(jackPotCoins);
    const std::string amount = std::to_string(jackPotCoins);
    if (player->HasFreeSpin() || auto_) {
      services.Popups().ShowMessageJackpot(kTimedJackPotMessageTime, amount, jackPotType, {});
      co_await WaitSeconds(kTimedJackPotMessageTime);
    } else {
      services.Popups().ShowMessageJackpot(amount, jackPotType);
      co_await WaitSeconds(kJackPotMessagePause);
    }
  }

  const std::int32_t winCoins =
      winController->GetWinCoins() * winController->GetPayMultiplier() * LineBetFactor(useLineBetMultiplier);
  services.Controls().SetWinInfo(winCoins + jackPotCoins);
  player->AddCoins(winCoins);
  if (winCoins > 0) {
    if (winCoins >= player->MinWin() && player->UseBigWinCongratulation()) {
      while (!NoPopUp()) co_await *wfs0_1;
      services.Popups().ShowBigWin("", std::to_string(winCoins), kBigWinTime);
    } else {
      services.Sounds().SoundPlayWinCoins(0.0f);
    }
  }

  const std::int32_t freeSpins = winController->GetWinSpins() * winController->GetFreeSpinsMultiplier() *
                                 LineBetFactor(useLineBetFreeSpinMultiplier);
  const std::int32_t winLinesCount = winController->GetWinLinesCount();
  if (freeSpins > 0) {
    const bool paidCoins = winCoins > 0 || jackPotCoins > 0;
    services.Sounds().SoundPlayWinFreeSpin(paidCoins ? kFreeSpinSoundDelayAfterCoins : 0.0f);
  }
  player->AddFreeSpins(freeSpins);
  playFreeSpins = player->AutoPlayFreeSpins() && player->HasFreeSpin();
  IncreaseJackPots();
  if (winController->scatterWin) winController->scatterWin->winEvent.Raise();

  while (!NoPopUp()) co_await *wfs0_1;
  const float lineBet = static_cast<float>(LineBetFactor(useLineBetProgressMultiplier));
  player->AddLevelProgress(winSpinLevelProgress * static_cast<float>(winLinesCount) * lineBet);
  winController->StartLineEvents();

  while (services.Stage().MiniGameStarted()) co_await *wfs0_1;
  slotsRunned = false;
  if (!playFreeSpins) SetInputActivity(true);
  services.Presentation().WinSymbolShow(
      winShowType, winLineFlashing == WinLineFlashing::Sequenced,
      [](const WinData& win) { Debug::Log("lineWin : " + ToString(win)); }, {}, {}, [spin] { spin->showEnd = true; });
  while (!spin->showEnd) co_await *wfs0_2;
}

std::int32_t SlotController::TakeJackPot(JackPotType jackPotType) {
  SlotPlayer* player = MPlayer();
  if (player == nullptr || jackPotType == JackPotType::None) return 0;
  std::int32_t coins = 0;
  switch (jackPotType) {
    case JackPotType::Mega:
      coins = player->MegaJackPot();
      Debug::Log("JP mega: " + std::to_string(coins));
      break;
    case JackPotType::Maxi:
      coins = player->MaxiJackPot();
      Debug::Log("JP maxi: " + std::to_string(coins));
      break;
    case JackPotType::Mini:
      coins = player->MiniJackPot();
      Debug::Log("JP mini: " + std::to_string(coins));
      break;
    case JackPotType::None: break;
  }
  if (Routine celebration = services.Stage().JackpotCelebration()) StartRoutine(std::move(celebration));
  switch (jackPotType) {
    case JackPotType::Mega: player->SetMegaJackPotCount(0); break;
    case JackPotType::Maxi: player->SetMaxiJackPotCount(0); break;
    case JackPotType::Mini: player->SetMiniJackPotCount(0); break;
    case JackPotType::None: break;
  }
  return coins;
}

void SlotController::FinishLosingSpin() {
  IncreaseJackPots();
  services.Sounds().SoundPlaySlotLoose(0.0f);
  if (SlotPlayer* player = MPlayer()) {
    player->AddLevelProgress(loseSpinLevelProgress);
    playFreeSpins = player->AutoPlayFreeSpins() && player->HasFreeSpin();
  }
  slotsRunned = false;
  SetInputActivity(true);
}

void SlotController::EndSpin() {
  services.Sounds().PlayCurrentMusic();
  ISpinStage& stage = services.Stage();
  stage.SetFreeBonusButtonEnabled(true);
  stage.PlayGameCanvasClip("GameCanvasAnimation2");
  stage.StereoSetMin();
  if (auto_ || playFreeSpins) RunSlots();
}

void SlotController::RotateSlots(std::function<void()> rotCallBack) {
  static const std::vector<std::int32_t> kNoStops;
  const std::vector<std::int32_t>& stops = rng ? rng->GetRandSymbols() : kNoStops;
  if (debugPredictSymbols && !slotGroupsBeh.empty()) LogPredictedSymbols(stops);

  ParallelTween reels;
  for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
    const Ref<SlotGroupBehavior> reel = slotGroupsBeh[i];
    const std::int32_t stop = i < stops.size() ? stops[i] : 0;
    reels.Add([this, reel, stop](ParallelTween::Done done) {
      if (!reel) return done();  // a missing reel has nothing to turn
      reel->NextRotateCylinderEase(mainRotateType, inRotType, outRotType, mainRotateTime,
                                   static_cast<float>(mainRotateTimeRandomize) / 100.0f, inRotTime, outRotTime,
                                   inRotAngle, outRotAngle, stop, std::move(done));
    });
  }
  reels.Start(std::move(rotCallBack));
}

void SlotController::LogPredictedSymbols(const std::vector<std::int32_t>& stops) const {
  for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
    Debug::Log("------- Reel: " + std::to_string(i) + " ------- (down up)");
    const SlotGroupBehavior* reel = slotGroupsBeh[i].get();
    if (reel == nullptr || reel->symbOrder.empty() || i >= stops.size()) continue;
    const std::size_t length = reel->symbOrder.size();
    for (std::size_t j = 0; j < reel->rayCasters.size(); ++j) {
      const std::int32_t symbol = reel->symbOrder[(j + static_cast<std::size_t>(stops[i])) % length];
      const bool known = symbol >= 0 && static_cast<std::size_t>(symbol) < slotIcons.size();
      Debug::Log("NextSymb ID: " + std::to_string(symbol) +
                 " ;name : " + (known ? slotIcons[static_cast<std::size_t>(symbol)].iconName : std::string()));
    }
  }
}

void SlotController::IncreaseJackPots() {
  SlotPlayer* player = MPlayer();
  if (player == nullptr) return;
  const auto increment = [this](std::int32_t start) {
    return jackPotIncType == JackPotIncType::Const ? jackPotIncValue : PercentOf(start, jackPotIncValue);
  };
  if (useMiniJacPot) player->AddMiniJackPot(increment(player->MiniJackPotStart()));
  if (useMaxiJacPot) player->AddMaxiJackPot(increment(player->MaxiJackPotStart()));
  if (useMegaJacPot) player->AddMegaJackPot(increment(player->MegaJackPotStart()));
}

void SlotController::SetInputActivity(bool activity) {
  ISpinControls& controls = services.Controls();
  const SlotPlayer* player = MPlayer();
  if (activity && player != nullptr && player->HasFreeSpin()) {
    controls.SetTouchActivity(false);
    controls.SetControlActivity(false, true);  // only the spin button: it plays the free spins
  } else if (activity) {
    controls.SetTouchActivity(true);
    controls.SetControlActivity(true);
  } else {
    controls.SetTouchActivity(false);
    controls.SetControlActivity(false, auto_);  // in auto mode a press stops the series
  }
}

std::int32_t SlotController::LineBetFactor(bool useIt) const {
  const SlotPlayer* player = MPlayer();
  return useIt && player != nullptr ? player->LineBet() : 1;
}

}  // namespace Zelto
