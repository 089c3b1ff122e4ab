/*
 * Drives toggles, dropdowns and input fields with simulated mouse and keyboard input and checks
 * their state, what they display and what they report to listeners. Input is queued through
 * InputSimulator and takes effect when the engine runs a frame; the fixture's Click runs three
 * frames itself, while typed text needs an explicit engine.Frame. Text reaches a field only while
 * it has the focus, so the typing tests click or activate it first. Non-ASCII samples are written
 * as UTF-8 bytes to show that carets, limits and masks count characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"

namespace {

// Each call to Field creates another object at the canvas centre, so a test that needs several has
// to destroy the previous one first.
struct WidgetTest : UiFixture {
  // A text input with a label child and a placeholder child, as a form would have.
  InputField& Field(InputContentType type = InputContentType::Standard) {
    InputField& field = Widget<InputField>("Field", {0, 0}, {400, 60});
    field.contentType = type;
    Text& label = Element("Text", {0, 0}, {380, 50}, &field.gameObject()).AddComponent<Text>();
    Text& hint = Element("Placeholder", {0, 0}, {380, 50}, &field.gameObject()).AddComponent<Text>();
    hint.text = "Enter name";
    field.textComponent = &label;
    field.placeholder = &hint;
    return field;
  }
};

TEST_F(WidgetTest, AToggleFlipsOnClickShowsItsMarkAndReportsChanges) {
  Toggle& toggle = Widget<Toggle>("Sound", {0, 0});
  Image& mark = Element("Checkmark", {0, 0}, {40, 40}, &toggle.gameObject()).AddComponent<Image>();
  toggle.graphic = &mark;
  std::vector<bool> changes;
  toggle.onValueChanged.Add([&changes](bool on) { changes.push_back(on); });
  // The mark is assigned after the toggle was created; by the end of this frame it must match the
  // initial off state.
  engine.Frame();
  EXPECT_FALSE(mark.enabled());

  Click({0, 0});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(mark.enabled());
  Click({0, 0});
  toggle.SetIsOn(false);  // unchanged: no report
  // State and mark change here but listeners hear nothing, so the list below holds just the two
  // clicks.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(mark.enabled());
}

TEST_F(WidgetTest, ADropdownOpensItsListAndAClickOnAnItemChoosesIt) {
  Dropdown& dropdown = Widget<Dropdown>("Language", {0, 200}, {300, 50});
  Text& caption = Element("Label", {0, 0}, {280, 40}, &dropdown.gameObject()).AddComponent<Text>();
  dropdown.captionText = &caption;
  // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
  // of "ais" would become part of \xA7.
  dropdown.AddOptions({"English", "Deutsch",
                       "Fran\xC3\xA7"
                       "ais"});
  std::vector<int> changes;
  dropdown.onValueChanged.Add([&changes](int v) { changes.push_back(v); });
  engine.Frame();
  // The first option is shown without any choice having been made.
  EXPECT_EQ(caption.text, "English");

  Click({0, 200});
  ASSERT_TRUE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.list()->transform().childCount(), 3);
  // Items are 48 high, hanging from the dropdown's bottom edge (y = 175): item 2 centres at 175 - 120.
  Click({0, 175 - 48 * 2 - 24});
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text,
            "Fran\xC3\xA7"
            "ais");
  EXPECT_EQ(changes, (std::vector<int>{2}));

  Click({0, 200});
  ASSERT_TRUE(dropdown.isExpanded());
  Click({700, -400});  // elsewhere: closes, keeps the value
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  // Three options make 2 the highest index, so 99 ends up there.
  dropdown.SetValue(99);
  EXPECT_EQ(dropdown.value(), 2) << "clamped into the options";
}

TEST_F(WidgetTest, TypingGoesIntoTheFocusedFieldAndEndsWithReturn) {
  InputField& field = Field();
  std::vector<std::string> ended;
  field.onEndEdit.Add([&ended](const std::string& t) { ended.push_back(t); });
  // This text is dropped, not kept for later: it must not turn up in the field once the click
  // below gives it the focus.
  InputSimulator::TypeText("ignored");  // not focused yet
  engine.Frame();
  EXPECT_EQ(field.text(), "");

  Click({0, 0});
  EXPECT_TRUE(field.isFocused());
  // Two backspaces cut "Hallo" to "Hal", and the last letter makes it "Halo".
  InputSimulator::TypeText("Hallo\b\bo");
  engine.Frame();
  EXPECT_EQ(field.text(), "Halo");
  EXPECT_EQ(field.textComponent->text, "Halo");
  EXPECT_FALSE(field.placeholder->enabled());

  InputSimulator::TapKey(KeyCode::Home);
  InputSimulator::TypeText("\xC3\x9C");
  engine.Frame();
  EXPECT_EQ(field.text(), "\xC3\x9CHalo");
  // The typed letter is two bytes long, but the caret has moved by one character.
  EXPECT_EQ(field.caretPosition(), 1);

  // The caret stands at 1, so "!" lands after the first letter. The line feed ends the edit and
  // does not become part of the reported text.
  InputSimulator::TypeText("!\n");
  engine.Frame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"\xC3\x9C!Halo"}));
}

TEST_F(WidgetTest, TheCaretBlinksOnlyWhileFocused) {
  InputField& field = Field();
  field.caretBlinkRate = 1.0f;  // visible for the first half of every second
  Click({0, 0});
  std::vector<bool> seen;
  // The samples are taken about 0, 0.25, 0.5 and 0.75 s into the blink period, before each step.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(field.caretVisible());
    engine.Step(0.25);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
  field.DeactivateInputField();
  EXPECT_FALSE(field.caretVisible());
}

// A limit of 0 means no limit; any other limit counts characters, so the three-byte euro sign uses
// up one of three. Integer keeps a minus only at the front, and Email drops spaces and a second @.
struct ContentCase {
  InputContentType type;
  int limit;
  std::string typed;
  std::string kept;
};

TEST_F(WidgetTest, ContentTypesAndTheCharacterLimitFilterWhatIsTyped) {
  const ContentCase cases[] = {
      {InputContentType::Integer, 0, "-12a-3.4", "-1234"},
      {InputContentType::Email, 0, "a b@c@d.e\t", "ab@cd.e"},
      {InputContentType::Standard, 3,
       "\xE2\x82\xAC"
       "abc",
       "\xE2\x82\xAC"
       "ab"},
      {InputContentType::Standard, 0,
       "tab\tand\x7F"
       "del",
       "tabanddel"},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.typed);
    InputField& field = Field(c.type);
    field.characterLimit = c.limit;
    field.ActivateInputField();
    InputSimulator::TypeText(c.typed);
    engine.Frame();
    EXPECT_EQ(field.text(), c.kept);
    field.SetTextWithoutNotify(c.typed);
    EXPECT_EQ(field.text(), c.kept) << "set from code, the same rules hold";
    // Without this the next case would start with the old, still focused field in the same place.
    DestroyImmediate(field.gameObject());
  }
}

TEST_F(WidgetTest, APasswordIsNeverExposedInWhatIsShown) {
  InputField& field = Field(InputContentType::Password);
  Click({0, 0});
  InputSimulator::TypeText("s3cr\xC3\xA9t");
  engine.Frame();
  EXPECT_EQ(field.text(), "s3cr\xC3\xA9t");
  // Six characters in seven bytes: a mask built from bytes would be one asterisk too long.
  EXPECT_EQ(field.displayText(), "******");
  EXPECT_EQ(field.textComponent->text, "******");
  field.textComponent->text = "leaked";  // something overwrote the label: fixed before drawing
  engine.Frame();
  EXPECT_EQ(field.textComponent->text, "******");
}

TEST_F(WidgetTest, ANonInteractableFieldTakesNoFocusAndNoText) {
  InputField& field = Field();
  field.SetInteractable(false);
  Click({0, 0});
  InputSimulator::TypeText("x");
  engine.Frame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(field.text(), "");
}

}  // namespace
