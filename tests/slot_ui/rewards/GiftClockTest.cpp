#include <gtest/gtest.h>

#include <memory>

#include "../popups/PopupRig.h"
#include "platform/core/GameObject.h"
#include "platform/time/ServerTimeClock.h"
#include "platform/time/WallClock.h"
#include "shell/GameManager.h"
#include "shell/stage/FreeBonus.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/rewards/DailyRewardController.h"
#include "slot_ui/rewards/RewardTimer.h"

namespace {

constexpr DateTime kGiftStart{2026, 12, 26, 9, 0, 0};

// The daily reward (due in 24 h), the free bonus (due in 10 min) and a wallet, on the game's wall
// clock over a device clock the player can move and a monotonic clock only real time moves.
struct GiftClock {
  std::shared_ptr<ManualWallClock> device = std::make_shared<ManualWallClock>(kGiftStart);
  double monotonic = 100.0;
  PopupRig rig;
  Zelto::SlotPlayer* wallet = nullptr;
  GameObject* bonusButton = nullptr;

  explicit GiftClock(bool serverAnswered) {
    auto clock = std::make_shared<ServerTimeClock>(
        device, [this] { return monotonic; }, [](std::int64_t) { return std::int64_t{0}; });
    if (serverAnswered) clock->ObserveServerTime(kGiftStart.ToUnixSeconds());
    SetWallClock(clock);
    rig.gui->DailyRewardPrefab = PopupRig::kMessage;

    auto& rewards = GameObject::Create("DailyReward").AddComponent<Zelto::DailyRewardController>();
    rewards.rewards.push_back({100});
    auto& timer = GameObject::Create("RewardTimer").AddComponent<Zelto::RewardTimer>();
    timer.rewardController = &rewards;
    timer.TimePassEvent.Add([&rewards] { rewards.GetReward(); });

    auto& bonus = GameObject::Create("FreeBonus").AddComponent<FreeBonus>();
    bonusButton = &GameObject::Create("ButtonFree");
    bonus.m_ButtonFree = bonusButton;
    GameObject::Create("GameManager").AddComponent<GameManager>().m_TimeForBonus = 600;

    wallet = &GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
    wallet->defCoinsCount = 1000;
    rig.engine.Frame();
  }
  ~GiftClock() { SetWallClock(nullptr); }
  GiftClock(const GiftClock&) = delete;
  GiftClock& operator=(const GiftClock&) = delete;

  // Real time passes: the game runs on, and both clocks move.
  void Play(double seconds) {
    monotonic += seconds;
    device->AdvanceSeconds(seconds);
    rig.engine.Step(seconds);
  }
};

}  // namespace

// Timed gifts can be farmed by moving the device clock forward. Once the game server has stated
// the time, the gifts follow its clock; offline, the device's is all there is.
TEST(GiftClock, ADeviceClockMovedADayForwardPaysNothingEarlyOnceTheServerHasAnswered) {
  struct Case {
    bool serverAnswered;
    int coinsAfter;
    bool bonusShown;
  };
  for (const Case& c : {Case{true, 1000, false}, Case{false, 1100, true}}) {
    GiftClock gifts(c.serverAnswered);
    ASSERT_EQ(gifts.wallet->Coins(), 1000);
    ASSERT_FALSE(gifts.bonusButton->activeSelf()) << "a first start waits for the bonus";
    gifts.device->AdvanceSeconds(25 * 3600.0);
    gifts.Play(3.0);
    EXPECT_EQ(gifts.wallet->Coins(), c.coinsAfter) << "server answered: " << c.serverAnswered;
    EXPECT_EQ(gifts.bonusButton->activeSelf(), c.bonusShown) << "server answered: " << c.serverAnswered;
    if (c.serverAnswered) {
      gifts.Play(601.0);
      EXPECT_TRUE(gifts.bonusButton->activeSelf()) << "the bonus still comes when its time has really passed";
    }
  }
}
