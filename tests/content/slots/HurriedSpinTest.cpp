// A spin hurried by the player's options lands where the full spin lands and pays what it pays,
// on every machine: turbo plays the reels and the show at a quarter of their length, quick stop
// ends the reels' turn at once and a second press ends the show with the final figures shown.
// Each spin is forced onto a winning window (the figures are the scene scripts').
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/slots/DebugForcedStops.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/spin/SpinOptions.h"
#include "slot/wallet/SlotPlayer.h"

namespace {

using Zelto::SlotController;
using Zelto::SpinOption;
using Zelto::SpinState;
using Zelto::SpinOptions::Set;

struct ForcedWin {
  const char* machine;
  const char* stops;
  int coins;  // paid at line bet 1 with the machine's default lines
};

void PrintTo(const ForcedWin& win, std::ostream* out) { *out << win.machine; }

enum class Hurry { None, Turbo, QuickStop, TurboAndQuickStop };

// What a spin left on the screen once its wins were paid.
struct SpinResult {
  std::vector<std::int32_t> stops;
  std::vector<std::vector<std::int32_t>> window;  // per reel, top row first
  int coinsWon = 0;
  int freeSpins = 0;
  std::string info;
  double reelSeconds = 0;  // from the press until every reel was at rest
};

std::string HurriedInfo(const Scene& scene) {
  const GameObject* info = scene.Find("InfoText");
  return info != nullptr ? info->GetComponent<Text>()->text : std::string();
}

SpinResult PlayForcedWin(const ForcedWin& win, Hurry hurry) {
  const bool quick = hurry == Hurry::QuickStop || hurry == Hurry::TurboAndQuickStop;
  Engine engine;
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  Set(SpinOption::Turbo, hurry == Hurry::Turbo || hurry == Hurry::TurboAndQuickStop);
  Set(SpinOption::QuickStop, quick);
  RegisterSlotScenes();
  EXPECT_TRUE(SceneManager::LoadScene(win.machine));
  engine.RunFrames(3);
  Settings::SetString(DebugForcedStops::kSettingKey, win.stops);
  engine.RunFrames(1);
  Random::InitState(3);  // the reels' start delays and main times are drawn alike in every run
  SlotController* machine = SlotController::Instance();
  Zelto::SlotPlayer* wallet = Zelto::SlotPlayer::Instance();
  if (machine == nullptr || wallet == nullptr) {
    ADD_FAILURE() << "no machine or wallet";
    return {};
  }
  const Scene& scene = machine->gameObject().scene();

  machine->SpinPress();
  const int balanceAfterBet = wallet->Coins();
  const double pressed = Time::timeAsDouble();
  SpinResult result;
  if (quick) {
    engine.RunFrames(20);
    EXPECT_EQ(machine->CurrentSpinState(), SpinState::ReelsTurning);
    machine->SpinPress();
    EXPECT_NE(machine->CurrentSpinState(), SpinState::ReelsTurning) << "the press stopped every reel";
    EXPECT_EQ(wallet->Coins(), balanceAfterBet) << "the press took no second bet";
  }
  for (int frame = 0; frame < 60 * 30 && machine->CurrentSpinState() == SpinState::ReelsTurning; ++frame) {
    engine.Frame();
  }
  result.reelSeconds = Time::timeAsDouble() - pressed;
  for (int frame = 0; frame < 60 * 30 && machine->CurrentSpinState() != SpinState::Presenting; ++frame) {
    engine.Frame();
  }
  EXPECT_EQ(machine->CurrentSpinState(), SpinState::Presenting) << "a winning spin presents its wins";

  for (const Ref<Zelto::SlotGroupBehavior>& reel : machine->slotGroupsBeh) {
    result.stops.push_back(reel->currOrderPosition);
    std::vector<std::int32_t> rows;
    for (const Ref<Zelto::RayCaster>& row : reel->rayCasters) {
      const Zelto::SlotSymbol* tile = row->GetSymbol();
      rows.push_back(tile != nullptr ? tile->iconID : -1);
    }
    result.window.push_back(rows);
  }
  result.coinsWon = wallet->Coins() - balanceAfterBet;
  result.freeSpins = wallet->FreeSpins();

  if (quick) {
    machine->SpinPress();
    EXPECT_EQ(machine->CurrentSpinState(), SpinState::Ending) << "the press ended the show";
    result.info = HurriedInfo(scene);  // the final figure, at once
    engine.Step(0.25);
    EXPECT_NE(machine->CurrentSpinState(), SpinState::Presenting);
  } else {
    // The count-up ends within the show's first pass; the spin may go on into free spins after.
    for (int frame = 0; frame < 60 * 2 && machine->CurrentSpinState() == SpinState::Presenting; ++frame) {
      result.info = HurriedInfo(scene);
      engine.Frame();
    }
  }
  return result;
}

class HurriedSpin : public ::testing::TestWithParam<ForcedWin> {};

TEST_P(HurriedSpin, LandsOnTheSameStopsAndPaysTheSameAsTheFullSpin) {
  const ForcedWin& win = GetParam();
  const SpinResult full = PlayForcedWin(win, Hurry::None);
  EXPECT_EQ(full.coinsWon, win.coins);
  EXPECT_EQ(full.info, std::to_string(win.coins));
  const struct {
    Hurry hurry;
    const char* name;
  } hurries[] = {{Hurry::Turbo, "turbo"}, {Hurry::QuickStop, "quick stop"}, {Hurry::TurboAndQuickStop, "both"}};
  for (const auto& h : hurries) {
    SCOPED_TRACE(h.name);
    const SpinResult hurried = PlayForcedWin(win, h.hurry);
    EXPECT_EQ(hurried.stops, full.stops);
    EXPECT_EQ(hurried.window, full.window);
    EXPECT_EQ(hurried.coinsWon, full.coinsWon);
    EXPECT_EQ(hurried.freeSpins, full.freeSpins);
    EXPECT_EQ(hurried.info, full.info);
    EXPECT_LT(hurried.reelSeconds, full.reelSeconds / 2.0);
    if (h.hurry == Hurry::Turbo) {
      // The reels' rest is noticed at the spin's next 0.2 s look.
      EXPECT_NEAR(hurried.reelSeconds, full.reelSeconds / 4.0, 0.25);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    SevenMachines, HurriedSpin,
    ::testing::Values(ForcedWin{"Slot_3X3", "0 0 0", 129}, ForcedWin{"Slot_3X3_Bonusgame", "0 0 0", 238},
                      ForcedWin{"Slot_3X5", "18 19 19 5 5", 30}, ForcedWin{"Slot_3X5All", "4 0 30 16 14", 132},
                      ForcedWin{"Slot_3X5Jackpot", "28 18 18 3 22", 12}, ForcedWin{"Slot_4X5", "6 6 7 23 31", 62},
                      ForcedWin{"Slot_12321", "16 16 16 32 16", 193}),
    [](const ::testing::TestParamInfo<ForcedWin>& param) { return std::string(param.param.machine); });

}  // namespace
