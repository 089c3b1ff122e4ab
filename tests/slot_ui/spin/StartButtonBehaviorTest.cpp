/*
 * Tests the spin button's two modes: a short press gives one click on release, and a press held
 * for more than two seconds switches to automatic spinning. The fixture builds a small but
 * complete UI, with canvas, event system, button and caption, and drives it with simulated pointer
 * input, so presses take the path of real ones. Mode changes and clicks arrive through the two
 * delegates, which record them in states and clicks. Since the clock moves a quarter second per
 * frame, a test sets a hold time by the number of frames it runs between press and release.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSimulator.h"
#include "platform/log/Debug.h"
#include "platform/render/Screen.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "slot_ui/spin/StartButtonBehavior.h"

namespace {

using Zelto::SpinTypes;
using Zelto::StartButtonBehavior;

// Frames of a quarter second from time 0, so hold times are exact in game time.
struct SpinButtonTest : ::testing::Test {
  Engine engine{std::make_unique<ManualClock>(0.25)};
  GameObject& canvas = GameObject::Create("Canvas");
  GameObject& object = GameObject::Create("spinButton");
  // The comma expression adds the Image, then the Button, and yields the Button for the reference.
  // Both are in place before StartButtonBehavior is added on the next line.
  Button& button = (object.AddComponent<Image>(), object.AddComponent<Button>());
  StartButtonBehavior& spin = object.AddComponent<StartButtonBehavior>();
  Text& caption = GameObject::Create("caption").AddComponent<Text>();
  std::vector<bool> states;
  int clicks = 0;

  SpinButtonTest() {
    Input::Reset();
    Screen::SetSize(1920, 1080);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().SetAnchorsStretch();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    object.transform().SetParent(&canvas.transform(), false);
    object.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {600, -380}, {280, 120});
    caption.gameObject().transform().SetParent(&object.transform(), false);
    caption.gameObject().AddComponent<RectTransform>().SetAnchorsStretch();
    // A marker text: as long as it is still there, the behavior has not written the caption.
    caption.text = "before";
    spin.autoText = caption;
    spin.ChangeStateDelegate = [this](bool autoMode) { states.push_back(autoMode); };
    spin.ClickDelegate = [this] { ++clicks; };
    engine.Frame();
  }
  ~SpinButtonTest() override { Input::Reset(); }

  void Press() {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(UiAutomation::Press(object), std::nullopt);
    engine.Frame();
  }
  void Release() {
    ASSERT_EQ(UiAutomation::Release(object), std::nullopt);
    engine.Frame();
  }
  // Press, keep the pointer down for `seconds` of frames after the press frame, release.
  void Hold(double seconds) {
    Press();
    // The pointer is still down on return. The caller releases it, so a test can look at the state
    // before the release.
    engine.Step(seconds);
  }
  void HoldIntoAuto() {
    // 2.25 s is the first frame past the two-second limit.
    Hold(2.25);
    Release();
    ASSERT_EQ(spin.SpinType(), SpinTypes::Auto);
    // The way into auto has recorded one mode change and one click. Both are cleared so that a
    // test counts only what it does itself.
    states.clear();
    clicks = 0;
  }
};

TEST_F(SpinButtonTest, AShortPressClicksOnReleaseAndStaysSingle) {
  std::vector<std::string> lines;
  const int log =
      Debug::AddLogCallback([&lines](const std::string& line, const std::string&, LogType) { lines.push_back(line); });
  Hold(0.5);
  EXPECT_EQ(clicks, 0) << "the spin waits for the release";
  Release();
  // Has to happen before the test ends, because the callback writes into the local lines.
  Debug::RemoveLogCallback(log);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(caption.text, "before") << "the caption is written only when the mode is set";
  EXPECT_TRUE(spin.up);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "spinButton Was up. SpinType: Single"), lines.end());
}

struct HoldCase {
  double heldSeconds;
  SpinTypes mode;
  const char* caption;
};

class SpinButtonHold : public SpinButtonTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(SpinButtonHold, OnlyAHoldLongerThanTwoSecondsSwitchesToAuto) {
  const HoldCase c = GetParam();
  Hold(c.heldSeconds);
  EXPECT_EQ(spin.SpinType(), c.mode) << "before the release";
  EXPECT_EQ(caption.text, c.caption);
  EXPECT_EQ(states, c.mode == SpinTypes::Auto ? std::vector<bool>{true} : std::vector<bool>{});
  Release();
  EXPECT_EQ(clicks, 1) << "the release starts the spins in either mode";
  EXPECT_EQ(spin.SpinType(), c.mode);
  engine.Step(3.0);
  EXPECT_EQ(states.size(), c.mode == SpinTypes::Auto ? 1u : 0u) << "the check ended with the switch";
}

INSTANTIATE_TEST_SUITE_P(Boundary, SpinButtonHold,
                         ::testing::Values(HoldCase{2.0, SpinTypes::Single, "before"},
                                           HoldCase{2.25, SpinTypes::Auto, "AUTO"},
                                           HoldCase{4.0, SpinTypes::Auto, "AUTO"}),
                         [](const ::testing::TestParamInfo<HoldCase>& held) {
                           // Test names allow no decimal point, so the time is given in
                           // hundredths: 2.25 becomes Held225cs.
                           return "Held" + std::to_string(static_cast<int>(held.param.heldSeconds * 100)) + "cs";
                         });

TEST_F(SpinButtonTest, SlidingOffTheButtonEndsTheHoldTiming) {
  Press();
  // The button is 280 by 120, offset by (600, -380) from the centre of a 1920 by 1080 screen, so a
  // point ten pixels from a corner is well outside it. The pointer is not released here, only
  // moved.
  InputSimulator::MoveMouse({10.0f, 10.0f});
  engine.Frame();
  EXPECT_TRUE(spin.up);
  engine.Step(3.0);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(clicks, 0) << "the exit itself raises no click";
}

TEST_F(SpinButtonTest, APressInAutoDropsToSingleAtOnceAndTheReleaseStillClicks) {
  HoldIntoAuto();
  Press();
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single);
  EXPECT_EQ(caption.text, "Hold to AutoSpin");
  EXPECT_EQ(states, std::vector<bool>{false});
  // Longer than the two seconds a fresh hold would need to switch back to auto.
  engine.Step(3.0);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single) << "a press that left auto mode does not time a hold";
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpinButtonTest, ResetAutoReportsSingleEvenWhenAlreadySingle) {
  HoldIntoAuto();
  spin.ResetAuto();
  // Nothing changes in this second call, yet the delegate is told again. A receiver has to cope
  // with repeated false reports.
  spin.ResetAuto();
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single);
  EXPECT_EQ(caption.text, "Hold to AutoSpin");
  EXPECT_EQ(states, (std::vector<bool>{false, false}));
}

TEST_F(SpinButtonTest, AQuickSecondPressTimesItsHoldFromItsOwnStart) {
  Hold(1.5);
  Release();
  // Both holds together last 3.0 s, so a timer carried over from the first press would switch
  // here. The 0.75 s below bring the second hold alone to 2.25 s, which does switch.
  Hold(1.5);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single);
  engine.Step(0.75);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Auto);
  EXPECT_EQ(states, std::vector<bool>{true});
}

// The spin cycle locks the button while a single spin turns: a hold then still switches to
// auto, and the release still reports its click (the cycle ignores it mid-spin).
TEST_F(SpinButtonTest, ALockedButtonStillTimesAHoldAndClicks) {
  // Locking the button does not hold back the behavior, which goes on handling press and release
  // itself.
  button.SetInteractable(false);
  Hold(2.25);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Auto);
  EXPECT_EQ(caption.text, "AUTO");
  EXPECT_EQ(states, std::vector<bool>{true});
  Release();
  EXPECT_EQ(clicks, 1);
  Press();
  EXPECT_EQ(spin.SpinType(), SpinTypes::Single) << "a press in auto mode drops back while locked too";
  Release();
  EXPECT_EQ(clicks, 2);
}

TEST_F(SpinButtonTest, WithoutACaptionTheModeStillSwitches) {
  // Clears only the behavior's reference. The caption object lives on, so its unchanged text shows
  // that nothing was written to it.
  spin.autoText = {};
  Hold(2.5);
  EXPECT_EQ(spin.SpinType(), SpinTypes::Auto);
  EXPECT_EQ(caption.text, "before");
}

}  // namespace
