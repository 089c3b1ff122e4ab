/*
 * Checks that a menu button's caption takes the pressed font and colour while the button is held,
 * and gets its own back on release. A disabled button goes through the same events and must keep
 * its normal look.
 */
#include "slot_ui/lobby/MenuButtonTransition.h"

#include <string>

#include <gtest/gtest.h>

#include "../popups/PopupRig.h"

namespace {

using Zelto::MenuButtonTransition;

TEST(MenuButtonTransition, PressedLookOnlyWhileAnInteractableButtonIsHeld) {
  struct Case {
    const char* name;
    bool interactable;
    const char* fontWhileDown;
  };
  for (const Case& c : {Case{"Interactable", true, "fonts/pressed.ttf"}, Case{"Disabled", false, "fonts/normal.ttf"}}) {
    Engine engine;
    GameObject& object = GameObject::Create("MenuButton");
    auto& button = object.AddComponent<Button>();
    Text& caption = PopupRig::Child(object, "Label").AddComponent<Text>();
    caption.font = "fonts/normal.ttf";
    caption.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    auto& transition = object.AddComponent<MenuButtonTransition>();
    transition.pressedFont = "fonts/pressed.ttf";
    transition.pressedFontMat = Color{1.0f, 0.8f, 0.0f, 1.0f};
    // The caption's own look is recorded when the transition wakes, so font and colour are set
    // before this.
    engine.Frame();
    button.SetInteractable(c.interactable);

    transition.OnPointerDown({});
    EXPECT_EQ(caption.font, c.fontWhileDown) << c.name;
    // Red is 1.0 in both colours, so green tells them apart: 0.8 pressed, 1.0 normal.
    EXPECT_EQ(caption.color.g, c.interactable ? 0.8f : 1.0f) << c.name;
    transition.OnPointerUp({});
    EXPECT_EQ(caption.font, "fonts/normal.ttf") << c.name << ": the caption's own font, taken when it woke";
    EXPECT_EQ(caption.color.g, 1.0f) << c.name;
  }
}

}  // namespace
