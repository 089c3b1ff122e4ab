/*
 * Drives popup windows on a hand-stepped clock and checks when a window counts as open, when its
 * answer actions run, which buttons it shows and how jackpot messages pick a template. A test asks
 * rig.gui for a window, advances time with engine.Step and reads back HasNoPopUp, the buttons or
 * the child count. Closing takes time: the call starts a fade, the window leaves the open list
 * when the fade ends, and its object is expected gone after a further frame. The steps are
 * therefore chosen to land clearly before or after the 0.2 s fades.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupRig.h"
#include "platform/time/Time.h"

using namespace Zelto;

namespace {

// Default options: an alpha fade of 0.2 s each way.
constexpr double kAnimation = 0.2;

TEST(GuiController, WindowCountsAsOpenOnlyFromTheEndOfItsOpeningAnimation) {
  PopupRig rig;
  // Held as a Ref because the last check reads it after the window is destroyed, when a raw
  // pointer would dangle.
  Ref<PopUpsController> window = rig.gui->ShowPopUp(PopupRig::kPlain);
  ASSERT_TRUE(window);
  // The reads fall at 0.1 s and 0.3 s of a 0.2 s fade, well clear of its end on both sides.
  rig.engine.Step(kAnimation / 2);
  EXPECT_TRUE(rig.gui->HasNoPopUp());
  EXPECT_FALSE(window->IsVisible());
  rig.engine.Step(kAnimation);
  EXPECT_FALSE(rig.gui->HasNoPopUp());
  EXPECT_TRUE(window->IsVisible());

  // The list is asymmetric: a window that is opening is not in it yet, while one that is closing
  // stays in it until the fade is over.
  window->CloseWindow();
  rig.engine.Step(kAnimation / 2);
  EXPECT_FALSE(rig.gui->HasNoPopUp()) << "still listed while closing";
  rig.engine.Step(kAnimation);
  EXPECT_TRUE(rig.gui->HasNoPopUp());
  // Leaving the list and being destroyed are separate steps, so a frame runs before the Ref is
  // tested.
  rig.engine.Frame();
  EXPECT_FALSE(window) << "destroyed once closed";
}

TEST(GuiController, YesActionRunsOnlyAfterTheClosingAnimation) {
  PopupRig rig;
  int yes = 0, no = 0;
  Ref<WarningMessController> message = rig.gui->ShowMessageWithYesNoButton(
      "Title", "Sure?", [&] { ++yes; }, [&] { ++no; });
  ASSERT_TRUE(message);
  EXPECT_FALSE(message->yesButton->interactable()) << "controls are off while opening";
  rig.engine.Step(kAnimation * 2);
  EXPECT_TRUE(message->yesButton->interactable());

  // Calling the handler directly bypasses the button's interactable flag. The repeated call
  // further down therefore tests the window's own guard against closing twice, not the disabled
  // button.
  message->Yes_Click();
  EXPECT_FALSE(message->yesButton->interactable()) << "controls are off while closing";
  rig.engine.Step(kAnimation / 2);
  EXPECT_EQ(yes, 0);
  EXPECT_FALSE(rig.gui->HasNoPopUp());
  message->Yes_Click();  // a second close is ignored
  // This brings the closing time to 0.3 s, past the 0.2 s fade. A count of exactly 1 shows that
  // the second click neither queued the action again nor cancelled it.
  rig.engine.Step(kAnimation);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_TRUE(rig.gui->HasNoPopUp());
  rig.engine.Frame();
  EXPECT_FALSE(message);
}

TEST(GuiController, ButtonsAreVisibleExactlyForTheActionsGiven) {
  // The flags serve twice: they choose which actions are passed in, and they are the expected
  // visibility of the matching buttons.
  struct Case {
    const char* name;
    bool yes, cancel, no;
  };
  const std::vector<Case> cases = {
      {"yes only", true, false, false}, {"cancel only", false, true, false}, {"no only", false, false, true},
      {"all", true, true, true},        {"none", false, false, false},
  };
  // The windows of all cases pile up in one rig. No time is stepped, so nothing closes and raw
  // pointers stay valid, and visibility must be right as soon as the call returns.
  PopupRig rig;
  for (const Case& c : cases) {
    // A default-constructed Action stands for an answer that was not given; an action that does
    // nothing still counts as given.
    auto action = [](bool given) { return given ? GuiController::Action([] {}) : GuiController::Action(); };
    WarningMessController* message = rig.gui->ShowMessageWithYesNoCloseButton(
        PopupRig::kMessage, "c", "m", action(c.yes), action(c.cancel), action(c.no));
    ASSERT_NE(message, nullptr) << c.name;
    EXPECT_EQ(PopupRig::Shown(message->yesButton), c.yes) << c.name;
    EXPECT_EQ(PopupRig::Shown(message->cancelButton), c.cancel) << c.name;
    EXPECT_EQ(PopupRig::Shown(message->noButton), c.no) << c.name;
    EXPECT_EQ(message->Caption(), "c");
    EXPECT_EQ(message->Message(), "m");
  }
  // ShowMessageWithYesNoButton with only a yes action.
  WarningMessController* message = rig.gui->ShowMessageWithYesNoButton(
      "", "", [] {}, nullptr);
  // A null no action hides its button like an empty Action does, and cancel, which this call has
  // no parameter for, is hidden too.
  EXPECT_TRUE(PopupRig::Shown(message->yesButton));
  EXPECT_FALSE(PopupRig::Shown(message->noButton));
  EXPECT_FALSE(PopupRig::Shown(message->cancelButton));
}

TEST(GuiController, SpacedAnswersStandCentredSideBySide) {
  struct Case {
    const char* name;
    bool yes, cancel, no;
    std::vector<float> xs;  // of the shown buttons, in the order Yes, Cancel, No
  };
  // With n buttons shown, button i stands at (i - (n - 1) / 2) * 200. Two give -100 and 100, three
  // give -200, 0 and 200, and a single one sits at 0 whichever answer it is.
  const std::vector<Case> cases = {
      {"yes alone", true, false, false, {0.0f}},
      {"cancel alone", false, true, false, {0.0f}},
      {"yes and cancel", true, true, false, {-100.0f, 100.0f}},
      {"yes and no", true, false, true, {-100.0f, 100.0f}},
      {"all three", true, true, true, {-200.0f, 0.0f, 200.0f}},
  };
  PopupRig rig;
  // BuildWindow copies this value into each message window it makes, so it has to be set before
  // the show call.
  rig.answerSpacing = 200.0f;
  for (const Case& c : cases) {
    auto action = [](bool given) { return given ? GuiController::Action([] {}) : GuiController::Action(); };
    WarningMessController* message = rig.gui->ShowMessageWithYesNoCloseButton(PopupRig::kMessage, "", "", action(c.yes),
                                                                              action(c.cancel), action(c.no));
    ASSERT_NE(message, nullptr) << c.name;
    std::vector<float> xs;
    // Hidden buttons are skipped, so a yes and no window yields two positions, with no gap left
    // for cancel.
    for (const Ref<Button>* button : {&message->yesButton, &message->cancelButton, &message->noButton}) {
      if (PopupRig::Shown(*button))
        xs.push_back((*button)->gameObject().GetComponent<RectTransform>()->anchoredPosition.x);
    }
    EXPECT_EQ(xs, c.xs) << c.name;
  }
  // Unspaced, the buttons stay where the template put them.
  rig.answerSpacing = 0.0f;
  WarningMessController* message = rig.gui->ShowMessageWithYesNoButton(
      "", "", [] {}, [] {});
  // -150 and 150 are the offsets BuildWindow gives these buttons, so a spacing of 0 means no
  // rearranging rather than stacking them at the centre.
  EXPECT_EQ(message->yesButton->gameObject().GetComponent<RectTransform>()->anchoredPosition.x, -150.0f);
  EXPECT_EQ(message->noButton->gameObject().GetComponent<RectTransform>()->anchoredPosition.x, 150.0f);
}

TEST(GuiController, AnswerRunsItsOwnActionOnly) {
  PopupRig rig;
  // Each action appends its own word, so one string records which actions ran, how often and in
  // what order.
  std::string ran;
  const auto show = [&] {
    return rig.gui->ShowMessageWithYesNoCloseButton(
        "", "", [&] { ran += "yes "; }, [&] { ran += "cancel "; }, [&] { ran += "no "; });
  };
  WarningMessController* a = show();
  WarningMessController* b = show();
  WarningMessController* c = show();
  rig.engine.Step(kAnimation * 2);
  // The clicks come in a different order from the creation (c, a, b), and the expected string
  // follows the clicks. An action bound to the wrong window or a shared slot would show up here.
  c->No_Click();
  a->Cancel_Click();
  b->Yes_Click();
  rig.engine.Step(kAnimation * 2);
  EXPECT_EQ(ran, "no cancel yes ");
}

TEST(GuiController, TimedMessageCompletesWhileStillListedThenCloses) {
  PopupRig rig;
  bool listedAtCompletion = false;
  int completions = 0;
  // The open state is sampled inside the callback, because after the Step that completes the
  // message it could already have changed.
  rig.gui->ShowMessage("", "You have no money.", 1.5f, [&] {
    ++completions;
    listedAtCompletion = !rig.gui->HasNoPopUp();
  });
  auto* message = rig.gui->gameObject().GetComponentInChildren<WarningMessController>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Message(), "You have no money.");
  EXPECT_FALSE(PopupRig::Shown(message->yesButton));
  EXPECT_FALSE(PopupRig::Shown(message->cancelButton));
  EXPECT_FALSE(PopupRig::Shown(message->noButton));
  // Checks at 1.4 s and 1.55 s bracket the 1.5 s limit. They also show that the time runs from the
  // show call: counted from the end of the 0.2 s opening fade, completion would come at 1.7 s.
  rig.engine.Step(1.4);
  EXPECT_EQ(completions, 0);
  rig.engine.Step(0.15);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(listedAtCompletion);
  rig.engine.Step(kAnimation * 2);
  EXPECT_TRUE(rig.gui->HasNoPopUp());
  EXPECT_EQ(rig.gui->gameObject().GetComponentInChildren<WarningMessController>(), nullptr);
}

TEST(GuiController, EmptyOrUnknownTemplatesShowNothing) {
  PopupRig rig;
  EXPECT_EQ(rig.gui->ShowPopUp(""), nullptr);
  EXPECT_EQ(rig.gui->ShowPopUp("Test/Missing"), nullptr);
  // A template without a message window cannot carry a message: nothing stays behind.
  EXPECT_EQ(rig.gui->CreateMessage(PopupRig::kPlain, "", "", nullptr, nullptr, nullptr), nullptr);
  // Gives a rejected window a frame to be destroyed before the children are counted.
  rig.engine.Frame();
  EXPECT_EQ(rig.gui->transform().childCount(), 0);
}

TEST(SlotGuiController, JackpotMessages) {
  PopupRig rig;
  // Of the jackpot templates just this one is set; the Maxi check at the end relies on its own
  // being unset.
  rig.gui->MiniJackpotPrefab = PopupRig::kMessage;
  int done = 0;
  // The callback runs inside the call, without waiting the 5 s and without creating a window.
  rig.gui->ShowMessageJackpot(5.0f, "100", JackPotType::None, [&] { ++done; });
  EXPECT_EQ(done, 1) << "None calls back at once";
  EXPECT_EQ(rig.gui->transform().childCount(), 0);

  rig.gui->ShowMessageJackpot(5.0f, "250", JackPotType::Mini, [&] { ++done; });
  auto* timed = rig.gui->gameObject().GetComponentInChildren<WarningMessController>();
  ASSERT_NE(timed, nullptr);
  EXPECT_EQ(timed->Caption(), "");
  EXPECT_EQ(timed->Message(), "250");
  rig.engine.Step(5.05);
  EXPECT_EQ(done, 2);
  rig.engine.Step(kAnimation * 2);
  EXPECT_EQ(rig.gui->transform().childCount(), 0);

  // The untimed window has no answer button and stays until it is closed.
  rig.gui->ShowMessageJackpot("900", JackPotType::Mini);
  auto* held = rig.gui->gameObject().GetComponentInChildren<WarningMessController>();
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(PopupRig::Shown(held->yesButton) || PopupRig::Shown(held->cancelButton) ||
               PopupRig::Shown(held->noButton));
  // Far beyond the 5 s of the timed case, so a leftover timer would have closed the window by now.
  rig.engine.Step(30.0);
  EXPECT_FALSE(rig.gui->HasNoPopUp());
  held->CloseWindow();
  rig.engine.Step(kAnimation * 2);
  EXPECT_TRUE(rig.gui->HasNoPopUp());

  // Templates not set (Maxi) or unknown kinds show nothing.
  rig.gui->ShowMessageJackpot("1", JackPotType::Maxi);
  rig.gui->ShowMessageJackpot("1", static_cast<JackPotType>(7));
  rig.engine.Frame();
  EXPECT_EQ(rig.gui->transform().childCount(), 0);
}

TEST(SlotGuiController, FirstOneServesAndAsksForThirtyFiveFrames) {
  PopupRig rig;
  EXPECT_EQ(SlotGuiController::Instance(), rig.gui);
  EXPECT_EQ(Time::targetFrameRate(), SlotGuiController::kTargetFrameRate);
  GameObject& second = GameObject::Create("Second");
  // The extra component is expected to be destroyed within the next frame, hence a Ref that can be
  // tested afterwards.
  Ref<SlotGuiController> extra = &second.AddComponent<SlotGuiController>();
  rig.engine.Frame();
  EXPECT_FALSE(extra);
  EXPECT_EQ(SlotGuiController::Instance(), rig.gui);
}

TEST(SlotGuiController, LevelProgressFormat) {
  struct Case {
    float xp;
    const char* shown;
  };
  // The format has at least two integer digits and one decimal. 3.25 is an exact tie and goes to
  // the even digit, 03.2, and the minus sign stands outside the padding, so -7.5 gives -07.5.
  for (const Case& c : std::vector<Case>{
           {7.5f, "07.5"}, {85.0f, "85.0"}, {100.0f, "100.0"}, {0.0f, "00.0"}, {3.25f, "03.2"}, {-7.5f, "-07.5"}}) {
    EXPECT_EQ(SlotGuiController::FormatLevelXP(c.xp), c.shown) << c.xp;
  }
}

}  // namespace
