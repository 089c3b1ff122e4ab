/*
 * Plays the wheel mini-game from its triggers to the credited prize. The fixture builds the
 * mini-game, the slot stage and the free bonus link over a wallet with 1000 coins. Tests open the
 * wheel either by raising a pay-table event or through the free bonus, then step time and compare
 * the wallet with the prize table. SpinStage is asked along the way whether the mini-game still
 * holds up the spin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/slots/SpinWiringStage.h"
#include "content/slots/StageContent.h"
#include "content/wheel/WheelContent.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clock.h"
#include "shell/stage/FreeBonus.h"
#include "slot/SlotController.h"
#include "slot/config/MachineConfig.h"
#include "slot/wallet/SlotPlayer.h"
#include "wheel/MiniGameInstantiator.h"
#include "wheel/Sector.h"
#include "wheel/SlotEvents.h"
#include "wheel/WheelController.h"

namespace {

// The mini-game of a slot scene as the scene builder lays it out, over a wallet.
struct WheelScene : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>(0.02)};
  // Taken after the engine is constructed, as members initialise in the order they are declared;
  // the objects below are created after both.
  Scene& scene = SceneManager::GetActiveScene();
  Zelto::MachineConfig machine;
  Zelto::SlotPlayer* wallet = &GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
  Zelto::SlotController* controller = &GameObject::Create("Machine").AddComponent<Zelto::SlotController>();

  WheelScene() {
    Audio::SetMixer(std::make_unique<SilentMixer>());
    Settings::DeleteAll();
    // The row is held by shared pointer, so raising the event through the machine's table later
    // reaches this same object.
    auto row = std::make_shared<Zelto::PayLine>();
    row->LineEvent.handlers = {"StartFortuneWheel"};
    machine.payTable.push_back(row);
    // The pay table must be filled before this call, because the builder is given the machine and
    // the tests open the wheel through the row's event.
    BuildMiniGame(scene, machine);
    BuildSlotStage(scene);
    BindFreeBonusToWheel(scene);
    engine.Frame();
    // Set after the first frame, so start-up code cannot change the balance the tests count from.
    wallet->SetCoinsCount(1000);
  }
  ~WheelScene() override {
    Settings::DeleteAll();
    Audio::SetMixer(nullptr);
  }
  // Null both when the scene has no instantiator and when no wheel is shown, so callers assert on
  // the result before using it.
  ZeltoFW::WheelController* Shown() const {
    const auto* instantiator = ZeltoFW::MiniGameInstantiator::Get();
    return instantiator != nullptr ? instantiator->MiniGame() : nullptr;
  }
};

TEST_F(WheelScene, TheShippedWheelHasItsPrizesLabelledInOrderAndEveryPartDrawn) {
  machine.payTable[0]->LineEvent.Raise();
  ZeltoFW::WheelController* wheel = Shown();
  ASSERT_NE(wheel, nullptr);
  engine.Frame();
  // Fatal, since the loop reads the prize table with the index of the sector.
  ASSERT_EQ(wheel->sectors.size(), WheelPrizes().size());
  for (std::size_t i = 0; i < wheel->sectors.size(); ++i) {
    const ZeltoFW::Sector& sector = *wheel->sectors[i];
    EXPECT_EQ(sector.Coins(), WheelPrizes()[i].coins);
    EXPECT_EQ(sector.textMesh->text, ZeltoFW::Sector::FormatCoins(WheelPrizes()[i].coins));
  }
  // A literal text for the eighth sector pins the thousands separator, which the loop cannot do as
  // it formats its expectation with the same function.
  EXPECT_EQ(wheel->sectors[7]->textMesh->text, "1,000");
  // The argument true takes in inactive children too, so parts that are still hidden need a valid
  // sprite as well.
  for (SpriteRenderer* sprite : wheel->gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
    EXPECT_TRUE(sprite->sprite.valid()) << sprite->gameObject().name();
  }
  EXPECT_TRUE(wheel->lampsController);
  EXPECT_TRUE(wheel->pointerAnimator);
  EXPECT_TRUE(wheel->spinButton);
  EXPECT_TRUE(wheel->sectorLight);
}

TEST_F(WheelScene, ThePayTableEventShowsTheWheelTheSpinWaitsForItAndItsPrizeIsCreditedOnce) {
  SpinStage stage(*controller);
  EXPECT_FALSE(stage.MiniGameStarted());
  machine.payTable[0]->LineEvent.Raise();
  EXPECT_TRUE(stage.MiniGameStarted());
  ZeltoFW::WheelController* wheel = Shown();
  ASSERT_NE(wheel, nullptr);
  // Fixes the outcome to the sector at index 4, so the exact prize can be expected.
  wheel->simulate = true;
  wheel->simPos = 4;
  engine.Step(2.0);
  EXPECT_EQ(wallet->Coins(), 1000 + WheelPrizes()[4].coins);
  // After two seconds the prize is already in the wallet while the wheel is still up, so the spin
  // has to go on waiting.
  EXPECT_TRUE(stage.MiniGameStarted());
  engine.Step(2.5);
  EXPECT_FALSE(stage.MiniGameStarted());
  // At 4.5 seconds the wheel is gone and the balance has not moved again: closing it does not pay
  // a second time.
  EXPECT_EQ(wallet->Coins(), 1000 + WheelPrizes()[4].coins);
}

TEST_F(WheelScene, TakingTheFreeBonusOpensTheWheelWhichSpinsByItself) {
  GameObject* button = GameObject::Find("ButtonFree");
  EXPECT_EQ(button, nullptr);  // hidden until due
  FreeBonus::Get()->ButtonGerFreePoints();
  ZeltoFW::WheelController* wheel = Shown();
  ASSERT_NE(wheel, nullptr);
  engine.Step(0.6);
  // No button of the wheel was pressed; taking the bonus is enough to set it turning within 0.6
  // seconds.
  EXPECT_TRUE(wheel->IsSpinning());
  engine.Step(1.5);
  // The sector is not fixed here, so the test can only ask that something was won.
  EXPECT_GT(wallet->Coins(), 1000);
}

}  // namespace
