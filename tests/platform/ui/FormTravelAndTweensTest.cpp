#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FieldChain.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UiFixture.h"

namespace {

struct FieldChainTest : UiFixture {
  std::vector<InputField*> fields;
  FieldChain* chain = nullptr;
  int submits = 0;

  FieldChainTest() {
    GameObject& form = Element("Form", {0, 0}, {600, 600});
    chain = &form.AddComponent<FieldChain>();
    for (int i = 0; i < 4; ++i) {
      InputField& field = Widget<InputField>("Field" + std::to_string(i),
                                             {0.0f, 200.0f - 100.0f * static_cast<float>(i)}, {400, 60}, &form);
      fields.push_back(&field);
      chain->fields.emplace_back(&field);
    }
    chain->onSubmit.Add([this] { ++submits; });
    engine.Frame();
  }

  int Focused() const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i]->isFocused()) return static_cast<int>(i);
    }
    return -1;
  }

  void Tap(KeyCode key) {
    InputSimulator::TapKey(key);
    engine.Frame();
  }
};

}  // namespace

// Tab and Return walk the form in order, skipping a hidden field; Shift+Tab walks back and
// wraps; Return in the last field submits the form once and leaves no field focused.
TEST_F(FieldChainTest, TabAndReturnMoveThroughTheActiveFieldsAndReturnFromTheLastSubmits) {
  fields[2]->gameObject().SetActive(false);
  fields[0]->ActivateInputField();
  engine.Frame();
  ASSERT_EQ(Focused(), 0);

  Tap(KeyCode::Tab);
  EXPECT_EQ(Focused(), 1);
  Tap(KeyCode::Return);
  EXPECT_EQ(Focused(), 3) << "the inactive field is skipped";
  EXPECT_EQ(submits, 0);
  Tap(KeyCode::Tab);
  EXPECT_EQ(Focused(), 0) << "Tab wraps round";

  InputSimulator::PressKey(KeyCode::LeftShift);
  engine.Frame();
  Tap(KeyCode::Tab);
  InputSimulator::ReleaseKey(KeyCode::LeftShift);
  engine.Frame();
  EXPECT_EQ(Focused(), 3) << "Shift+Tab goes back, wrapping";

  // A typed Return ends the field's edit before the chain sees the key; the chain still knows
  // where it was typed.
  InputSimulator::PressKey(KeyCode::Return);
  InputSimulator::TypeText("\n");
  InputSimulator::ReleaseKey(KeyCode::Return);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(Focused(), -1);

  Tap(KeyCode::Return);
  EXPECT_EQ(submits, 1) << "keys while no field of the form has the focus do nothing";
}

TEST_F(FieldChainTest, TheFieldThatTakesOverDoesNotReadTheReturnThatMovedTheFocus) {
  fields[0]->ActivateInputField();
  engine.Frame();
  InputSimulator::PressKey(KeyCode::Return);
  InputSimulator::TypeText("\n");
  InputSimulator::ReleaseKey(KeyCode::Return);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(Focused(), 1);
  InputSimulator::TypeText("abc");
  engine.Frame();
  EXPECT_EQ(fields[1]->text(), "abc");
}

namespace {

struct PanelTweenTest : UiFixture {};

}  // namespace

// A scale and an alpha tween play once from their start to their end value and stop; "reset
// and enable" replays them from the start however far they got, and a delay holds the start.
TEST_F(PanelTweenTest, ResetAndEnableReplaysFromTheStartAndTheTweenStopsAtItsEnd) {
  GameObject& panel = Element("Panel", {0, 0}, {300, 200});
  TweenScale& scale = panel.AddComponent<TweenScale>();
  scale.from = Vector3(0.5f);
  scale.to = Vector3(1.0f);
  scale.duration = 0.5f;
  scale.ease = EaseAnim::EaseLinear;
  TweenAlpha& alpha = panel.AddComponent<TweenAlpha>();
  alpha.duration = 0.5f;
  alpha.delay = 0.25f;
  alpha.ease = EaseAnim::EaseLinear;
  scale.SetEnabled(false);
  alpha.SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(panel.transform().localScale(), Vector3(1.0f)) << "a tween never played leaves the panel as built";

  scale.PlayFromStart();
  alpha.PlayFromStart();
  EXPECT_EQ(panel.transform().localScale(), Vector3(0.5f));
  EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.0f);
  engine.RunFrames(12);  // 0.2 s
  EXPECT_NEAR(panel.transform().localScale().x, 0.7f, 0.01f);
  EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.0f) << "still in its delay";

  scale.PlayFromStart();
  EXPECT_EQ(panel.transform().localScale(), Vector3(0.5f));
  engine.RunFrames(60);
  EXPECT_EQ(panel.transform().localScale(), Vector3(1.0f));
  EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1.0f);
  EXPECT_FALSE(scale.enabled());
  EXPECT_FALSE(alpha.enabled());
  EXPECT_EQ(scale.progress(), 1.0f);
}
