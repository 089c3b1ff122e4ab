/*
 * Checks the lobby menu: its deal countdown, the wallet read-outs, and the windows its buttons
 * open. The fixture supplies the wallet, the popup layer and a manual wall clock. Open() builds a
 * menu that starts with the next frame, Close() destroys it, Run() moves game time and wall clock
 * together, and Jump() covers long waits. The countdown keeps its start and length in Settings,
 * which is how it carries over from one visit to the next.
 */
#include "slot_ui/lobby/LobbyMenuController.h"

#include <string>

#include "LobbyRig.h"
#include "platform/settings/Settings.h"
#include "slot_ui/rewards/GlobalTimer.h"

namespace {

using Zelto::LobbyMenuController;
using Zelto::WarningMessController;

TEST_F(LobbyTest, DealCountdownOnAFirstRunStartsAtThreeHoursAndTicksOnceASecond) {
  Open();
  // The extra 0.05 s puts each reading just after a tick instead of on its edge.
  Run(1.05);
  EXPECT_EQ(DealText(), "02:59:59");
  std::vector<std::string> shown{DealText()};
  // Reads the text twice a second, at about .30 and .05 past each tick, and keeps only changes. A
  // countdown that ticked faster or skipped a second would give a different list.
  for (int i = 0; i < 4; ++i) {
    Run(0.25);
    if (DealText() != shown.back()) shown.push_back(DealText());
    Run(0.75);
    if (DealText() != shown.back()) shown.push_back(DealText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"02:59:59", "02:59:58", "02:59:57", "02:59:56", "02:59:55"}));
  // The length is stored in seconds: 3 * 3600 = 10800. The start is stored as a moment and is
  // still the same after five ticks, so the time left is derived from it.
  EXPECT_EQ(Settings::GetString("dealTimer_initTime"), "10800");
  EXPECT_EQ(Settings::GetString("dealTimer_startTick"), "07/04/2026 18:30:05");
}

TEST_F(LobbyTest, AtTheEndOfAPeriodTheNextStartsFromThatMoment) {
  Open();
  Run(0.5);
  // 0.5 s have run, and 10798.5 more make 10799 of 10800.
  Jump(3 * 3600.0 - 1.5);  // a second before the end
  EXPECT_EQ(DealText(), "00:00:01");
  // Crosses the end by 0.1 s. The text still reads zero because the restarted countdown writes its
  // first value only after a second.
  Run(1.1);
  EXPECT_EQ(DealText(), "00:00:00");
  EXPECT_FALSE(lobby->gT->IsTimePassed()) << "restarted in the frame it passed";
  Run(1.05);
  EXPECT_EQ(DealText(), "02:59:59");
  // The new run started about three hours after the first.
  EXPECT_EQ(Settings::GetString("dealTimer_startTick"), "07/04/2026 21:30:05");
}

// One visit, an absence and a second visit with the same two switches, with the text expected just
// after the second visit's first tick.
struct ReturnCase {
  const char* name;
  bool enableTimer;
  bool createNewTimer;
  double awaySeconds;
  const char* shownAfterASecond;  // on coming back
};

class LobbyReturn : public LobbyTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(LobbyReturn, TheDealCountdownOnComingBack) {
  const ReturnCase& c = GetParam();
  Open(c.enableTimer, c.createNewTimer);
  Run(2.0);
  Close();
  // The wall clock moves while no menu exists, so the second one can learn of the absence only
  // from the stored start.
  Jump(c.awaySeconds);
  Open(c.enableTimer, c.createNewTimer);
  Run(1.05);
  EXPECT_EQ(DealText(), c.shownAfterASecond);
}

// The first case adds up to 2 + 600 + 1 = 603 s, and 10800 - 603 = 10197 s, which is 02:49:57.
// Four hours away is longer than the three-hour period, so the countdown begins again in full.
// With the timer off the text stays empty, as it was created.
INSTANTIATE_TEST_SUITE_P(Cases, LobbyReturn,
                         ::testing::Values(ReturnCase{"TenMinutesLaterContinues", true, false, 600.0, "02:49:57"},
                                           ReturnCase{"ANewTimerEachVisitStartsOver", true, true, 600.0, "02:59:59"},
                                           ReturnCase{"APeriodThatRanOutWhileAwayStartsAnew", true, false, 4 * 3600.0,
                                                      "02:59:59"},
                                           ReturnCase{"OffTheCountdownIsNeverWritten", false, false, 600.0, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LobbyDealTime, FormatsTheTimeLeftRoundedToWholeSeconds) {
  struct Case {
    int days, hours, minutes;
    float seconds;
    const char* text;
  };
  // Seconds are rounded first and then carried: 2 h 58 min 60 s reads 02:59:00, and 4.4 s reads
  // 04. Whole days do not show: one day and three hours reads 03:00:00.
  for (const Case& c : {Case{0, 2, 59, 59.0f, "02:59:59"}, Case{0, 0, 0, 0.0f, "00:00:00"},
                        Case{0, 2, 58, 60.0f, "02:59:00"},  // a fraction rounded up carries over
                        Case{0, 0, 9, 4.4f, "00:09:04"}, Case{1, 3, 0, 0.0f, "03:00:00"}}) {
    EXPECT_EQ(LobbyMenuController::FormatDealTime(c.days, c.hours, c.minutes, c.seconds), c.text)
        << c.days << " " << c.hours << " " << c.minutes << " " << c.seconds;
  }
}

TEST_F(LobbyTest, ReadOutsFollowTheWalletUntilTheLobbyIsGone) {
  Open();
  engine.Frame();
  EXPECT_EQ(lobby->BalanceSumText->text, std::to_string(wallet->Coins()));
  wallet->SetCoinsCount(1234);
  wallet->SetLevelProgress(40.0f);
  EXPECT_EQ(lobby->BalanceSumText->text, "1234");
  // Progress is a percentage while the fill runs from 0 to 1, so 40 becomes 0.4.
  EXPECT_FLOAT_EQ(lobby->levelSlider->fillAmount, 0.4f);
  // The fixture's second button is inactive when the menu starts and is therefore not collected.
  EXPECT_EQ(lobby->buttons.size(), 1u) << "only the buttons active at start";
  lobby->SetControlActivity(false);
  EXPECT_FALSE(shopButton->interactable());

  Close();
  // The wallet outlives the menu, so a handler left behind would be called on a destroyed object.
  EXPECT_FALSE(wallet->ChangeCoinsEvent.HasSubscribers());
  EXPECT_FALSE(wallet->ChangeLevelEvent.HasSubscribers());
  EXPECT_FALSE(wallet->ChangeLevelProgressEvent.HasSubscribers());
}

TEST_F(LobbyTest, ALevelUpChangesTheLevelTextAndShowsNoRewardMessage) {
  // A reward is set and switched on, so the absence of a message and the unchanged coins below
  // come from the lobby's handling of the level-up and not from a reward of zero.
  wallet->levelUpReward = 500;
  wallet->useLevelRevard = true;
  Open();
  engine.Frame();
  const int coins = wallet->Coins();
  wallet->AddLevelProgress(150.0f);  // one level up
  Run(1.0);
  EXPECT_EQ(lobby->LevelNumberText->text, std::to_string(wallet->Level()));
  EXPECT_EQ(wallet->Level(), 1);
  // Progress ends at 0 although 150 was added: the 50 beyond the level is not carried over.
  EXPECT_FLOAT_EQ(lobby->levelSlider->fillAmount, 0.0f);
  EXPECT_TRUE(rig.gui->PopupsList.empty());
  // Passing true includes inactive objects, so a message that was made but hidden would be found
  // as well.
  EXPECT_EQ(rig.gui->gameObject().GetComponentInChildren<WarningMessController>(true), nullptr);
  EXPECT_EQ(wallet->Coins(), coins);
}

struct DealAnswerCase {
  const char* name;
  // A pointer to the button handler, so one test body can play either answer.
  void (WarningMessController::*answer)();
  int shopsOpened;
};

class LobbyDeal : public LobbyTest, public ::testing::WithParamInterface<DealAnswerCase> {};

TEST_P(LobbyDeal, TheBigDealOffer) {
  Open();
  engine.Frame();
  lobby->Deal_Click(7);
  // Gives the offer time to open before its buttons are read.
  Run(1.0);
  auto* message = rig.gui->gameObject().GetComponentInChildren<WarningMessController>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Caption(), "10000");
  EXPECT_EQ(message->Message(), "");
  EXPECT_TRUE(PopupRig::Shown(message->yesButton));
  EXPECT_TRUE(PopupRig::Shown(message->cancelButton));
  EXPECT_FALSE(PopupRig::Shown(message->noButton));
  (message->*GetParam().answer)();
  // Closing takes time too. After it the message must be gone altogether, as the search below
  // includes inactive objects.
  Run(1.0);
  EXPECT_EQ(shops, GetParam().shopsOpened);
  EXPECT_EQ(rig.gui->gameObject().GetComponentInChildren<WarningMessController>(true), nullptr) << "closed";
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyDeal,
                         ::testing::Values(DealAnswerCase{"YesOpensTheShop", &WarningMessController::Yes_Click, 1},
                                           DealAnswerCase{"CancelJustCloses", &WarningMessController::Cancel_Click, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LobbyTest, MenuButtonsOpenTheirWindowsAndTheMainMenuClearsTheConsole) {
  Open();
  engine.Frame();
  int clears = 0;
  // The window opens without a console callback too, hence two main menus but a single clear.
  lobby->MainMenu_Click();  // no console bound: nothing to clear
  lobby->clearLogConsole = [&clears] { ++clears; };
  lobby->MainMenu_Click();
  lobby->Shop_Click();
  EXPECT_EQ(mainMenus, 2);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(shops, 1);
}

TEST_F(LobbyTest, TheLevelWindowShowsTheProgressAndAResetReachesTheReadOuts) {
  Open();
  engine.Frame();
  wallet->SetLevelProgress(37.5f);
  // An unusual amount, so the check against 5 below shows that the reset really changed the wallet
  // and the read-out is not merely an old value that happens to match.
  wallet->SetCoinsCount(5);
  lobby->Level_Click();
  auto* level = rig.gui->gameObject().GetComponentInChildren<Zelto::LevelXPController>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->XPValue->text, "37.5");

  lobby->ResetPlayer();
  EXPECT_EQ(lobby->BalanceSumText->text, std::to_string(wallet->Coins()));
  EXPECT_NE(wallet->Coins(), 5);
  EXPECT_FLOAT_EQ(lobby->levelSlider->fillAmount, 0.0f);
}

TEST_F(LobbyTest, WithoutAWalletTheReadOutsAndTheLevelWindowStayAsTheyAre) {
  Destroy(wallet->gameObject());
  // Lets the destruction take effect before the menu is built, so it starts with no wallet.
  engine.Frame();
  Open();
  // A marker set before the menu's first frame: any write at the start, on a refresh or on a reset
  // would replace it.
  lobby->BalanceSumText->text = "scene";
  engine.Frame();
  lobby->Refresh();
  lobby->Level_Click();
  lobby->ResetPlayer();
  engine.Frame();
  EXPECT_EQ(lobby->BalanceSumText->text, "scene");
  EXPECT_EQ(rig.gui->gameObject().GetComponentInChildren<Zelto::LevelXPController>(true), nullptr);
}

TEST_F(LobbyTest, TheFirstLobbyMenuStaysInstance) {
  LobbyMenuController& first = Open();
  GameObject& second = GameObject::Create("SecondLobbyMenu");
  second.AddComponent<LobbyMenuController>();
  engine.Frame();
  EXPECT_EQ(LobbyMenuController::Instance(), &first);
  // The later menu's whole object is removed, not just its component.
  EXPECT_EQ(GameObject::Find("SecondLobbyMenu"), nullptr);
}

}  // namespace
