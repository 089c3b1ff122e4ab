/*
 * Checks how UIFader hides and shows a panel, and how UiAutomation drives and reads widgets
 * through their GameObjects. The tests build their elements on the canvas from UiFixture and move
 * time by hand: a call starts a fade or an input, then engine.Step or engine.Frame carries it
 * forward before the outcome is read. UiAutomation's Click, Press, Release and Type return an
 * empty optional when they succeed and a value when they are refused, hence the comparisons with
 * std::nullopt.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFader.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiFixture.h"

namespace {

struct FaderTest : UiFixture {
  GameObject& panel = Element("Panel", {100, 50}, {400, 300});
  UIFader& fader = panel.AddComponent<UIFader>();
};

TEST_F(FaderTest, FadesOutByAlphaMoveAndScaleThenDeactivatesAndFadesBackIn) {
  fader.fadeMove = fader.fadeScale = true;
  fader.easeOut = fader.easeIn = EaseAnim::EaseLinear;
  fader.duration = 0.5f;
  bool hiddenCalled = false;
  fader.FadeOut([&hiddenCalled] { hiddenCalled = true; });
  engine.Step(0.25);
  // The test adds no CanvasGroup of its own; the fader brings it. The reference stays usable below
  // because hiding deactivates the panel and does not destroy it.
  CanvasGroup& group = *panel.GetComponent<CanvasGroup>();
  EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
  EXPECT_FALSE(group.interactable);
  // Linear easing at half of the 0.5 s puts each value midway: an offset of -120 in y gives 50 -
  // 60 = -10, and a hidden scale of 0.85 gives 0.925. The tolerance leaves room for a frame, which
  // moves 4 units at 60 frames a second.
  EXPECT_NEAR(panel.GetComponent<RectTransform>()->anchoredPosition.y, 50.0f - 60.0f, 7.0f);
  EXPECT_NEAR(panel.transform().localScale().x, 0.925f, 0.01f);

  engine.Step(0.4);
  EXPECT_TRUE(hiddenCalled);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(group.alpha, 0.0f);

  fader.FadeIn();
  EXPECT_TRUE(panel.activeSelf());
  engine.Step(0.6);
  EXPECT_TRUE(fader.isShown());
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.interactable);
  EXPECT_EQ(panel.GetComponent<RectTransform>()->anchoredPosition, Vector2(100, 50));
  EXPECT_EQ(panel.transform().localScale(), Vector3(1.0f));
}

TEST_F(FaderTest, ReversingHalfwayContinuesFromWhereThePanelIs) {
  fader.easeOut = fader.easeIn = EaseAnim::EaseLinear;
  fader.duration = 1.0f;
  fader.FadeOut();
  engine.Step(0.5);
  const float halfway = fader.progress();
  fader.FadeIn();
  engine.Frame();
  // A fade that restarted from either end would show up here as a progress near 0 or 1.
  EXPECT_NEAR(fader.progress(), halfway, 0.05f);
  engine.Step(0.6);  // the remaining half takes half the time
  EXPECT_TRUE(fader.isShown());
}

TEST_F(FaderTest, AHiddenPanelLetsClicksThroughToWhatIsBehind) {
  Button& behind = Widget<Button>("Behind", {100, 50});
  // The button was created after the panel and would lie on top of it, so the panel has to become
  // the last sibling to cover it.
  panel.transform().SetAsLastSibling();
  panel.AddComponent<Image>();
  int clicks = 0;
  behind.onClick.Add([&clicks] { ++clicks; });
  // The panel stays active, so the click must get through because the faded panel stops catching
  // the pointer, not because the object is gone.
  fader.deactivateWhenHidden = false;
  fader.SetShown(false);
  Click({100, 50});
  EXPECT_EQ(clicks, 1);
  fader.SetShown(true);
  Click({100, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(FaderTest, MovesAndScalesItsBodyAlongChosenAxesWhileItsOwnGroupFades) {
  GameObject& body = Element("Body", {0, 0}, {200, 100}, &panel);
  fader.body = body.GetComponent<RectTransform>();
  // The body was assigned after the fader was added, so its shown placement is captured again;
  // offsets and scales are measured from it.
  fader.CaptureShownPlacement();
  fader.fadeMove = fader.fadeScale = true;
  fader.hiddenOffset = {30.0f, 0.0f};
  fader.hiddenScale = {1.0f, 0.0f};
  fader.deactivateWhenHidden = false;
  fader.easeOut = EaseAnim::EaseLinear;
  fader.duration = 1.0f;
  const Vector2 bodyShown = body.GetComponent<RectTransform>()->anchoredPosition;
  fader.FadeOut();
  engine.Step(0.5);
  EXPECT_NEAR(panel.GetComponent<CanvasGroup>()->alpha, 0.5f, 0.05f);
  EXPECT_NEAR(body.transform().localScale().y, 0.5f, 0.05f);
  EXPECT_EQ(body.transform().localScale().x, 1.0f);
  // Half of the 30 unit offset is 15. Only y of the body's scale shrinks, since hiddenScale.x is
  // 1.
  EXPECT_NEAR(body.GetComponent<RectTransform>()->anchoredPosition.x, bodyShown.x + 15.0f, 2.0f);
  EXPECT_EQ(panel.transform().localScale(), Vector3(1.0f));
  EXPECT_EQ(panel.GetComponent<RectTransform>()->anchoredPosition, Vector2(100, 50));
  engine.Step(0.6);
  EXPECT_EQ(body.transform().localScale(), (Vector3{1.0f, 0.0f, 1.0f}));
}

struct AutomationTest : UiFixture {};

TEST_F(AutomationTest, ClicksReachAnElementOnlyWhenNothingCoversIt) {
  Button& button = Widget<Button>("Spin", {300, 0});
  int clicks = 0;
  button.onClick.Add([&clicks] { ++clicks; });
  EXPECT_EQ(UiAutomation::Click(button.gameObject()), std::nullopt);
  engine.Frame();
  EXPECT_EQ(clicks, 1);

  // Created later at the same centre and 500 units square, this covers the whole 200 by 80 button.
  Widget<Button>("Popup", {300, 0}, {500, 500});
  const auto problem = UiAutomation::Click(button.gameObject());
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("\"Popup\""), std::string::npos) << *problem;
  engine.Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(AutomationTest, PressAndReleaseHoldTheButtonDownInBetween) {
  Button& button = Widget<Button>("Hold", {0, 0});
  ASSERT_EQ(UiAutomation::Press(button.gameObject()), std::nullopt);
  engine.Frame();
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
  ASSERT_EQ(UiAutomation::Release(button.gameObject()), std::nullopt);
  engine.Frame();
  EXPECT_NE(button.currentSelectionState(), SelectionState::Pressed);
}

TEST_F(AutomationTest, TypingReadingAndInteractableQueries) {
  InputField& field = Widget<InputField>("Password", {0, -200}, {400, 60});
  field.contentType = InputContentType::Password;
  field.textComponent = &Element("Text", {0, 0}, {380, 50}, &field.gameObject()).AddComponent<Text>();
  ASSERT_EQ(UiAutomation::Type(field.gameObject(), "hunter2"), std::nullopt);
  engine.Frame();
  EXPECT_EQ(field.text(), "hunter2");
  // The mask has one asterisk for each of the seven characters, so reading a password field this
  // way does not give its text.
  EXPECT_EQ(UiAutomation::DisplayedText(field.gameObject()), "*******");

  EXPECT_EQ(UiAutomation::Interactable(field.gameObject()), true);
  field.SetInteractable(false);
  EXPECT_EQ(UiAutomation::Interactable(field.gameObject()), false);
  EXPECT_TRUE(UiAutomation::Type(field.gameObject(), "more").has_value());
  // The canvas has neither a control nor a text, so the answer is empty, which is distinct from
  // the false of a disabled control.
  EXPECT_EQ(UiAutomation::Interactable(*canvas), std::nullopt);
  EXPECT_EQ(UiAutomation::DisplayedText(*canvas), std::nullopt);
}

}  // namespace
