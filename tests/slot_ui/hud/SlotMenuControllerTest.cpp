/*
 * Runs a complete HUD over a wallet on the manual clock and checks what its texts, level bar and
 * buttons show. Many tests change the wallet and read the HUD back, which covers the event path
 * between the two; others call the HUD's own methods for the win line, the control switch and the
 * spin button. The rig's constructor has already run one frame, so the wallet is loaded and the
 * HUD is wired before a test's next statement. Count-ups and rises of the level bar need Step or
 * Frame before they move, while hints, falls of the bar and plain read-outs are checked right
 * after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudRig.h"
#include "slot/spin/SpinOptions.h"

using namespace Zelto;

namespace {

// Reads a running count-up as a number. std::stoi throws when the text does not begin with one, so
// use this only while the line shows an amount and not a hint.
int Shown(const Ref<Text>& text) { return std::stoi(text->text); }

TEST(SlotHud, StartShowsEveryWalletValue) {
  HudRig rig;
  // Three lines at the starting line bet of 1 give the total bet of 3 expected below.
  rig.wallet->SetSelectedLinesCount(3);
  EXPECT_EQ(rig.hud->BalanceSumText->text, "500");
  EXPECT_EQ(rig.hud->LineBetSumText->text, "1");
  EXPECT_EQ(rig.hud->TotalBetSumText->text, "3");
  EXPECT_EQ(rig.hud->LinesCountText->text, "3");
  EXPECT_EQ(rig.hud->AutoSpinsCountText->text, "1");
  EXPECT_EQ(rig.hud->LevelNumberText->text, "0");
  EXPECT_EQ(rig.hud->MiniJackpotSumText->text, "10");
  EXPECT_EQ(rig.hud->MaxiJackpotSumText->text, "20");
  EXPECT_EQ(rig.hud->MegaJackpotSumText->text, "1000");
  EXPECT_FALSE(rig.hud->FreeSpinText->gameObject().activeSelf());
  EXPECT_EQ(rig.hud->FreeSpinCountText->text, "");
  // One more than the 500 coins held, the smallest loss that would push an unclamped balance below
  // zero.
  rig.wallet->AddCoins(-501);  // clamped at 0: a plain number, never a negative balance
  EXPECT_EQ(rig.hud->BalanceSumText->text, "0");
}

TEST(SlotHud, HintDependsOnTheTotalBet) {
  HudRig rig;
  // With no line selected the total bet is 0, which picks the select-line hint; one line at a line
  // bet of 1 makes it 1 and picks the spin hint. A win of 0 has no amount to show, so the line
  // falls back to a hint.
  rig.wallet->SetSelectedLinesCount(0);
  rig.hud->SetWinInfo(0);
  EXPECT_EQ(rig.Info(), SlotMenuController::kSelectLineHint);
  rig.wallet->SetSelectedLinesCount(1);
  rig.hud->SetWinInfo(0);
  EXPECT_EQ(rig.Info(), SlotMenuController::kSpinHint);
}

TEST(SlotHud, WinCountsUpFromThePreviousValueWithinASpinAndFromZeroAtTheNext) {
  HudRig rig;
  rig.wallet->SetSelectedLinesCount(1);
  rig.hud->SetWinInfo(100);
  // One frame is 1/60 of the 1 s count-up, under 2 of the 100 coins at a steady rate, so a bound
  // of 10 leaves room for rounding and easing.
  rig.Frame();
  EXPECT_LT(Shown(rig.hud->InfoText), 10) << "the count-up starts at 0";
  // About 0.52 s have passed after this step, so a steady count would stand near 52.
  rig.Step(0.5);
  EXPECT_GT(Shown(rig.hud->InfoText), 30);
  EXPECT_LT(Shown(rig.hud->InfoText), 70);
  rig.Step(0.6);
  EXPECT_EQ(rig.Info(), "100");

  rig.hud->SetWinInfo(300);  // the same spin's second amount goes on from 100
  // The rise is 200 coins in 60 frames, a little over 3 per frame at a steady rate, so the text
  // must still be between 100 and 110.
  rig.Frame();
  EXPECT_GE(Shown(rig.hud->InfoText), 100);
  EXPECT_LT(Shown(rig.hud->InfoText), 110);
  rig.Step(1.1);
  EXPECT_EQ(rig.Info(), "300");

  rig.hud->SetWinInfo(0);  // the next spin starts
  EXPECT_EQ(rig.Info(), SlotMenuController::kSpinHint);
  // The stored amount is the start of the next count-up: left at 300, it would make the 40 below
  // count from there instead of from 0.
  EXPECT_EQ(rig.hud->oldWinCoins, 0);
  rig.hud->SetWinInfo(40);
  rig.Frame();
  EXPECT_LT(Shown(rig.hud->InfoText), 5) << "counted from 0 again";
}

TEST(SlotHud, ANewAmountStopsTheRunningCountUp) {
  HudRig rig;
  rig.wallet->SetSelectedLinesCount(1);
  rig.hud->SetWinInfo(1000);
  rig.Step(0.3);
  rig.hud->SetWinInfo(0);
  // Goes past the moment at which the count to 1000 would have ended, so a tween left running
  // would have overwritten the hint by now.
  rig.Step(1.0);
  EXPECT_EQ(rig.Info(), SlotMenuController::kSpinHint) << "the cancelled count-up writes nothing more";
}

TEST(SlotHud, CountUpEndsExactlyOnTheWinAndNeverPassesIt) {
  struct Case {
    std::int32_t coins;
    float seconds;
  };
  // The large amounts strain float arithmetic: 16777217 is 2^24 + 1, the smallest positive whole
  // number a float cannot hold, and 2147483647 becomes 2147483648 as a float, which no longer fits
  // std::int32_t. A duration of 0 covers a count-up with no time to run in.
  const Case cases[] = {
      {1, 1.0f},   {1, 0.25f},       {1, 3.0f},         {2, 1.0f},          {7, 0.1f},
      {999, 1.0f}, {16777217, 1.0f}, {123456789, 0.5f}, {2147483647, 1.0f}, {2147483647, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins over " << c.seconds << " s");
    HudRig rig(c.seconds);
    rig.wallet->SetSelectedLinesCount(1);
    rig.hud->SetWinInfo(c.coins);
    long long last = 0;
    // 240 frames of 1/60 s make 4 s, longer than the slowest case of 3 s, so the count has ended
    // when the loop does.
    for (int frame = 0; frame < 60 * 4; ++frame) {
      rig.Frame();
      // Parsed as long long so that a text beyond the 32-bit range would fail the comparisons
      // below instead of throwing.
      const long long shown = std::stoll(rig.Info());
      EXPECT_GE(shown, last) << "frame " << frame;
      EXPECT_LE(shown, c.coins) << "frame " << frame;
      last = shown;
    }
    EXPECT_EQ(rig.Info(), std::to_string(c.coins));
    EXPECT_EQ(rig.hud->oldWinCoins, c.coins);
  }
}

class SlotHudInstantCountUp : public ::testing::TestWithParam<float> {};

TEST_P(SlotHudInstantCountUp, EndsOnItsFirstUpdate) {
  HudRig rig(GetParam());
  rig.hud->SetWinInfo(250);
  // The clamp is stored in the field itself: a rig built with -2 reads back 0 here.
  EXPECT_EQ(rig.hud->winCoinsTweenTime, 0.0f) << "never below 0";
  rig.Frame();
  EXPECT_EQ(rig.Info(), "250");
  EXPECT_EQ(rig.hud->oldWinCoins, 250);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrNegative, SlotHudInstantCountUp, ::testing::Values(0.0f, -2.0f));

// A press that hurries the spin shows the amount at once, and the same spin's next amount counts
// on from it; with turbo the count-up takes a quarter of its time.
TEST(SlotHud, AFinishedCountUpShowsItsAmountAndTurboCountsInAQuarter) {
  HudRig rig;
  rig.wallet->SetSelectedLinesCount(1);
  const std::string hint = rig.Info();
  rig.hud->FinishCountUp();  // nothing counting: the line stays as it is
  EXPECT_EQ(rig.Info(), hint);
  rig.hud->SetWinInfo(800);
  rig.Step(0.2);
  EXPECT_LT(Shown(rig.hud->InfoText), 800);
  rig.hud->FinishCountUp();
  EXPECT_EQ(rig.Info(), "800");
  rig.Step(1.0);
  EXPECT_EQ(rig.Info(), "800") << "the stopped count-up writes nothing more";
  rig.hud->SetWinInfo(1000);
  // FinishCountUp must also have recorded 800 as the amount reached; otherwise this second count
  // would show a smaller number after one frame.
  rig.Frame();
  EXPECT_GE(Shown(rig.hud->InfoText), 800);

  SpinOptions::Set(SpinOption::Turbo, true);
  // A win of 0 starts a new spin, so the 400 counts from 0 and not from an earlier amount.
  rig.hud->SetWinInfo(0);
  rig.hud->SetWinInfo(400);
  // A quarter of the 1 s count-up is 0.25 s: still running after 0.2 s, finished after 0.3 s.
  rig.Step(0.2);
  EXPECT_LT(Shown(rig.hud->InfoText), 400);
  rig.Step(0.1);
  EXPECT_EQ(rig.Info(), "400");
}

TEST(SlotHud, LevelBarAnimatesUpwardsAndJumpsDown) {
  HudRig rig;
  // Progress is a percentage and the fill a fraction, so 40 ends as 0.4.
  rig.wallet->SetLevelProgress(40);
  rig.Step(0.4);
  EXPECT_FLOAT_EQ(rig.Fill(), 0.4f);

  rig.wallet->SetLevelProgress(70);
  EXPECT_FLOAT_EQ(rig.Fill(), 0.4f) << "the rise is animated";
  // The bar is on its way from 0.4 to 0.7, and the bounds below bracket the middle of that rise,
  // 0.55.
  rig.Step(0.15);
  EXPECT_GT(rig.Fill(), 0.45f);
  EXPECT_LT(rig.Fill(), 0.65f);
  rig.Step(0.2);
  EXPECT_FLOAT_EQ(rig.Fill(), 0.7f);

  rig.wallet->SetLevelProgress(20);
  EXPECT_FLOAT_EQ(rig.Fill(), 0.2f) << "a fall shows at once";
  rig.wallet->SetLevelProgress(90);
  rig.Step(0.1);
  // 150 is past the full 100, so the level goes from 0 to 1 and the bar restarts at 0; the 50 left
  // over does not show as 0.5.
  rig.wallet->SetLevelProgress(150);  // a level-up mid-rise: back to 0 at once
  EXPECT_FLOAT_EQ(rig.Fill(), 0.0f);
  rig.Step(0.5);
  EXPECT_FLOAT_EQ(rig.Fill(), 0.0f) << "the cancelled rise moves the bar no more";
  EXPECT_EQ(rig.hud->LevelNumberText->text, "1");
}

TEST(SlotHud, LevelRewardReachesTheCoinsOnlyThroughYes) {
  HudRig rig;
  rig.wallet->AddLevel(1);
  rig.Step(0.5);
  ASSERT_EQ(rig.popups.gui->PopupsList.size(), 1u);
  auto* message = rig.popups.gui->PopupsList.front()->gameObject().GetComponent<WarningMessController>();
  ASSERT_NE(message, nullptr);
  // The caption carries the reward and the message text the level reached.
  EXPECT_EQ(message->Caption(), "500");
  EXPECT_EQ(message->Message(), "1");
  EXPECT_TRUE(PopupRig::Shown(message->yesButton));
  EXPECT_FALSE(PopupRig::Shown(message->noButton));
  EXPECT_FALSE(PopupRig::Shown(message->cancelButton));
  EXPECT_EQ(rig.wallet->Coins(), 500);
  EXPECT_EQ(rig.hud->LevelNumberText->text, "1");

  rig.wallet->AddCoins(20);  // coins won while the message is up are kept
  message->Yes_Click();
  rig.Step(0.5);
  // 500 at the start, 20 won meanwhile and 500 as reward. A new balance worked out when the
  // message opened would give 1000 and lose the 20.
  EXPECT_EQ(rig.wallet->Coins(), 1020);
  EXPECT_EQ(rig.hud->BalanceSumText->text, "1020");
}

// Two separate ways to have no reward: an amount of 0 with rewards switched on, and an amount of
// 500 with rewards switched off. Either one alone must keep the window closed and the coins at
// 500.
struct NoRewardCase {
  const char* name;
  int reward;
  bool useLevelRevard;
};

class SlotHudLevelWithoutReward : public ::testing::TestWithParam<NoRewardCase> {};

TEST_P(SlotHudLevelWithoutReward, ChangesOnlyTheLevelReadOuts) {
  HudRig rig;
  rig.wallet->levelUpReward = GetParam().reward;
  rig.wallet->useLevelRevard = GetParam().useLevelRevard;
  rig.wallet->AddLevel(2);
  rig.Step(0.5);
  EXPECT_TRUE(rig.popups.gui->PopupsList.empty());
  EXPECT_EQ(rig.hud->LevelNumberText->text, "2");
  EXPECT_EQ(rig.wallet->Coins(), 500);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotHudLevelWithoutReward,
                         ::testing::Values(NoRewardCase{"RewardZero", 0, true}, NoRewardCase{"RewardsOff", 500, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SlotHud, FreeSpinCounterShowsOnlyWhileSpinsAreLeft) {
  HudRig rig;
  rig.wallet->SetFreeSpinsCount(1);
  EXPECT_TRUE(rig.hud->FreeSpinText->gameObject().activeSelf());
  EXPECT_EQ(rig.hud->FreeSpinCountText->text, "1");
  // Uses up the last free spin. The counter then becomes an empty text rather than "0", and its
  // label is switched off.
  rig.wallet->ApllyFreeSpin();
  EXPECT_FALSE(rig.hud->FreeSpinText->gameObject().activeSelf());
  EXPECT_EQ(rig.hud->FreeSpinCountText->text, "");
}

TEST(SlotHud, ButtonsAtTheWalletsLimitsChangeNothing) {
  HudRig rig;
  int events = 0;
  rig.wallet->ChangeLineBetEvent.Add([&](int) { ++events; });
  rig.wallet->ChangeAutoSpinsEvent.Add([&](int) { ++events; });
  rig.hud->LineBetMinus_Click();  // already 1
  rig.wallet->SetAutoSpinsCount(rig.wallet->maxAutoSpins);
  // Setting the count to its maximum can raise the event itself, so the counter is zeroed to
  // measure the next click alone.
  events = 0;
  rig.hud->AutoSpinPlus_Click();  // already the maximum
  EXPECT_EQ(events, 0);
  EXPECT_EQ(rig.hud->LineBetSumText->text, "1");
  EXPECT_EQ(rig.hud->AutoSpinsCountText->text, std::to_string(rig.wallet->maxAutoSpins));

  rig.hud->LineBetPlus_Click();
  rig.hud->AutoSpinMinus_Click();
  EXPECT_EQ(rig.hud->LineBetSumText->text, "2");
  EXPECT_EQ(rig.hud->AutoSpinsCountText->text, std::to_string(rig.wallet->maxAutoSpins - 1));
}

TEST(SlotHud, ControlActivitySwitchesTheButtonsActiveAtStartAndTheSpinButtonLast) {
  HudRig rig;
  EXPECT_EQ(rig.hud->buttons.size(), 2u) << "the inactive button is not collected";
  // The first argument goes to the collected buttons and the second is applied to the spin button
  // afterwards, so the spin button can stay usable while the others are locked. Called with one
  // argument, as below, the method gives both the same state.
  rig.hud->SetControlActivity(false, true);
  EXPECT_FALSE(rig.plain->interactable());
  EXPECT_TRUE(rig.spin->interactable());
  rig.hud->SetControlActivity(false, false);
  EXPECT_FALSE(rig.spin->interactable());
  rig.hud->SetControlActivity(true);
  EXPECT_TRUE(rig.plain->interactable());
  EXPECT_TRUE(rig.spin->interactable());
  EXPECT_TRUE(rig.hidden->interactable()) << "never switched";
}

TEST(SlotHud, ResetAutoReturnsTheSpinButtonToSingle) {
  HudRig rig;
  auto* behavior = rig.spin->gameObject().GetComponent<StartButtonBehavior>();
  behavior->SetSpinType(SpinTypes::Auto);
  rig.hud->ResetAuto();
  EXPECT_EQ(behavior->SpinType(), SpinTypes::Single);
}

TEST(SlotHud, DestroyedHudReceivesNoLaterWalletEvent) {
  HudRig rig;
  Ref<Text> balance = rig.hud->BalanceSumText;
  balance->gameObject().transform().SetParent(nullptr, false);  // the text outlives the HUD
  Destroy(*rig.root);
  // The subscriptions are checked one frame after Destroy, so the HUD need not drop them inside
  // that call.
  rig.Frame();
  EXPECT_FALSE(rig.wallet->ChangeCoinsEvent.HasSubscribers());
  EXPECT_FALSE(rig.wallet->ChangeMegaJackPotEvent.HasSubscribers());
  EXPECT_FALSE(rig.wallet->ChangeLevelEvent.HasSubscribers());
  rig.wallet->AddCoins(75);
  // With the rig's reward of 500, a living HUD would answer this level with a message window, so
  // the empty popup list below shows that nobody listened.
  rig.wallet->AddLevel(1);
  rig.Step(0.5);
  EXPECT_EQ(balance->text, "500");
  EXPECT_TRUE(rig.popups.gui->PopupsList.empty());
}

TEST(SlotHud, MoneyName) {
  EXPECT_EQ(SlotMenuController::GetMoneyName(2), "coins");
  EXPECT_EQ(SlotMenuController::GetMoneyName(1), "coin");
  // Zero takes the singular form here, unlike in ordinary English.
  EXPECT_EQ(SlotMenuController::GetMoneyName(0), "coin");
}

}  // namespace
