/*
 * Checks the bonus wheel of a slot screen from its appearance to its payout and removal. The
 * fixture registers a template that builds a wheel with a fixed stop, then creates the wallet, the
 * game manager, the instantiator and the slot events. Create shows a wheel; an automatic spin pays
 * into the wallet, and the later removal clears the manager's bonus flag. Two clocks are in play:
 * rig.Run moves game time, while the wall clock waits for a test to advance it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "WheelRig.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/time/WallClock.h"
#include "shell/GameManager.h"
#include "slot/config/MachineConfig.h"
#include "slot/wallet/SlotPlayer.h"
#include "wheel/MiniGameInstantiator.h"
#include "wheel/SlotEvents.h"

namespace {

using ZeltoFW::MiniGameInstantiator;
using ZeltoFW::WheelController;

constexpr const char* kWheel = "Tests/Wheel";
constexpr DateTime kNow{2026, 12, 26, 10, 0, 0};

// A slot screen's mini-game: the wallet, the game manager with the bonus taken, the instantiator
// with a wheel template whose sectors hold `prizes` and stop on `stopOn`, and the slot events.
struct MiniGame : ::testing::Test {
  WheelEngine rig;
  std::shared_ptr<ManualWallClock> wall = std::make_shared<ManualWallClock>(kNow);
  std::vector<std::int32_t> prizes{1000, 2500000, 3000, 4000};
  // Index into prizes: the wheel stops on 2,500,000. The template reads both members when it runs,
  // not when it is registered.
  std::int32_t stopOn = 1;
  Zelto::SlotPlayer* wallet = nullptr;
  GameManager* manager = nullptr;
  MiniGameInstantiator* instantiator = nullptr;
  Zelto::SlotEvents* events = nullptr;

  MiniGame() {
    SetWallClock(wall);
    Templates::Register(kWheel, [this](Scene&) -> GameObject& {
      WheelParts parts{prizes};
      parts.wheel->simulate = true;
      parts.wheel->simPos = stopOn;
      return parts.wheel->gameObject();
    });
    wallet = &GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
    manager = &GameObject::Create("GameManager").AddComponent<GameManager>();
    GameObject& object = GameObject::Create("MiniGame");
    instantiator = &object.AddComponent<MiniGameInstantiator>();
    instantiator->fortuneWheelPrefab = kWheel;
    events = &object.AddComponent<Zelto::SlotEvents>();
    events->Instantiator = instantiator;
    rig.engine.Frame();
    wallet->SetCoinsCount(1000);
    manager->m_IsReceivedBonusPoint = true;
  }
  // The fixture's clock was installed for the whole game, so it is taken out again before the
  // members go.
  ~MiniGame() override { SetWallClock(nullptr); }
};

TEST_F(MiniGame, TheWheelGrowsInAtItsPlaceSpinsByItselfAndPaysItsPrizeOnceAbout1_4SecondsAfterItsStart) {
  instantiator->Create(true);
  WheelController* wheel = instantiator->MiniGame();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->transform().position(), Vector3(0.0f, -0.1f, -3.0f));
  EXPECT_TRUE(events->MiniGameStarted());
  rig.Run(0.3);
  EXPECT_NEAR(wheel->transform().localScale().x, 0.8f, 1e-4f);
  EXPECT_FALSE(wheel->IsSpinning());
  rig.Run(0.25);
  ASSERT_TRUE(wheel->IsSpinning());  // half a second after it was shown
  // The spin starts at 0.5 s and takes 1.4 s, so the prize falls due at 1.9 s. The checks at 1.85
  // s and 2.05 s stand on either side of it, and 1,000 + 2,500,000 gives 2,501,000.
  rig.Run(1.3);
  EXPECT_EQ(wallet->Coins(), 1000);
  rig.Run(0.2);
  EXPECT_EQ(wallet->Coins(), 2501000);
  rig.Run(1.0);
  EXPECT_EQ(wallet->Coins(), 2501000);
}

TEST_F(MiniGame, TheWheelGoes3_5SecondsAfterItsSpinStartedAndTheBonusWaitStartsOver) {
  instantiator->Create(true);
  rig.Run(0.5);
  // 10:00:00 plus 90 s is 10:01:30, the time TimeOffset must hold; had the wait been restarted
  // when the wheel was shown, it would read 10:00:00.
  wall->AdvanceSeconds(90);
  // Removal is due 3.5 s after the spin began at 0.5 s, so at 4.0 s: the wheel is still there at
  // 3.9 s and gone from the instantiator at 4.1 s.
  rig.Run(3.4);
  EXPECT_NE(instantiator->MiniGame(), nullptr);
  EXPECT_TRUE(manager->m_IsReceivedBonusPoint);
  rig.Run(0.2);
  EXPECT_EQ(instantiator->MiniGame(), nullptr);
  EXPECT_FALSE(events->MiniGameStarted());
  EXPECT_FALSE(manager->m_IsReceivedBonusPoint);
  EXPECT_EQ(Settings::GetString("TimeOffset"), "20261226100130");
  EXPECT_NE(GameObject::Find("FortuneWheel"), nullptr);  // destroyed 0.3 s after its removal
  rig.Run(0.35);
  EXPECT_EQ(GameObject::Find("FortuneWheel"), nullptr);
  EXPECT_EQ(wallet->Coins(), 2501000);
}

TEST_F(MiniGame, WithoutAutoStartTheWheelWaitsForItsButtonAndItsSpinPaysNothing) {
  instantiator->Create(false);
  rig.Run(2.0);
  WheelController* wheel = instantiator->MiniGame();
  ASSERT_NE(wheel, nullptr);
  EXPECT_FALSE(wheel->IsSpinning());
  wheel->spinButton->OnClickEvent();
  rig.Run(2.0);
  EXPECT_EQ(wheel->currSector, 1);
  EXPECT_EQ(wallet->Coins(), 1000);
  // Removal counts from the spin: the wheel was created 6 s ago by the end of this wait, but the
  // click is just 4 s back.
  rig.Run(2.0);
  EXPECT_EQ(instantiator->MiniGame(), nullptr);
}

TEST_F(MiniGame, ANewWheelReplacesTheOneShownAndIsNotTakenAwayByTheOldOnesRemoval) {
  instantiator->Create(true);
  rig.Run(2.5);  // the first paid at 1.9 s; its removal is due at 4.0 s
  ASSERT_EQ(wallet->Coins(), 2501000);
  instantiator->Create(true);
  WheelController* second = instantiator->MiniGame();
  rig.Run(1.6);  // past the first wheel's removal, before the second has paid
  EXPECT_EQ(instantiator->MiniGame(), second);
  rig.Run(0.5);
  EXPECT_EQ(wallet->Coins(), 5001000);
  EXPECT_EQ(SceneManager::GetActiveScene().FindObjectsOfType<WheelController>().size(), 1u);
}

TEST_F(MiniGame, LeavingTheScreenBeforeTheRemovalStillStartsTheBonusWaitOver) {
  instantiator->Create(true);
  rig.Run(1.0);
  Destroy(instantiator->gameObject());
  rig.engine.Frame();
  // The spin was still turning at 1.0 s, so the flag was cleared by the destruction and not by the
  // timed removal.
  EXPECT_FALSE(manager->m_IsReceivedBonusPoint);
}

TEST_F(MiniGame, WithoutATemplateNothingIsShown) {
  instantiator->fortuneWheelPrefab = "";
  instantiator->Create(true);
  EXPECT_EQ(instantiator->MiniGame(), nullptr);
  EXPECT_FALSE(events->MiniGameStarted());
}

TEST(WheelPrize, IsAddedToTheBalanceAndHeldAtTheLargestBalance) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int balance, prize, expected;
  };
  // 2147483637 + 2500000 does not fit in an int, so the sum is held at 2147483647; signed overflow
  // would be undefined.
  for (const Case& c :
       {Case{1000, 2500000, 2501000}, Case{0, 0, 0}, Case{kMax - 10, 2500000, kMax}, Case{kMax, kMax, kMax}}) {
    EXPECT_EQ(ZeltoFW::AddPrize(c.balance, c.prize), c.expected) << c.balance << " + " << c.prize;
  }
}

TEST_F(MiniGame, RowEventsBoundByNameStartTheWheelAndAddLevels) {
  Zelto::MachineConfig machine;
  auto row = std::make_shared<Zelto::PayLine>();
  // The second name has no handler; binding must pass over it and still bind the first.
  row->LineEvent.handlers = {"StartFortuneWheel", "NoSuchHandler"};
  machine.payTable.push_back(row);
  machine.scatterPayTable.emplace_back();
  machine.scatterPayTable.back().WinEvent.handlers = {"Scatter_3"};
  events->BindRowEvents(machine);

  Zelto::SlotEvent copied = row->LineEvent;  // the machine's evaluation copies its rows
  copied.Raise();
  EXPECT_TRUE(events->MiniGameStarted());
  const float progress = wallet->LevelProgress();
  const int level = wallet->Level();
  machine.scatterPayTable.back().WinEvent.Raise();
  // Progress could come out the same after a level is gained, so a look at one of the two alone
  // might miss the change.
  EXPECT_TRUE(wallet->Level() > level || wallet->LevelProgress() != progress);
}

TEST_F(MiniGame, TheHandlersAreThereByTheirNames) {
  for (const char* name : {"StartFortuneWheel", "Scatter_3", "Scatter_5", "Bonus5", "LineEventAAA"}) {
    EXPECT_TRUE(events->Handler(name)) << name;
  }
  EXPECT_FALSE(events->Handler("ShowFortuneWheel"));
}

}  // namespace
