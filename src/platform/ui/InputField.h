#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

class Image;

// What an InputField accepts. Password takes any text and shows one '*' per character;
// Email takes printable characters without spaces and a single '@'; Integer takes digits and
// a leading minus sign.
enum class InputContentType { Standard, Password, Email, Integer };

// A one-line text entry. A press on it gives it the keyboard focus; while focused it takes
// what is typed (Input::inputString: '\b' deletes before the caret, '\n' ends the edit),
// Delete, Left, Right, Home and End, and shows a blinking caret. The placeholder shows while
// the text is empty.
//
// The typed text is only in text(). What is drawn, displayText() and the Text component's
// string hold the display form, which for a password is asterisks: nothing that shows or
// dumps the UI can reveal it.
class InputField : public Selectable {
public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;        // in characters; 0 = no limit
  float caretBlinkRate = 0.85f;  // blinks per second; 0 = steady
  float caretWidth = 2.0f;       // canvas units
  Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
  ChangeEvent<const std::string&> onValueChanged;
  ChangeEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Replaces the text (cut to what the content type and limit accept) and notifies.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  std::string displayText() const;
  bool isFocused() const { return focused_; }
  int caretPosition() const { return caret_; }  // in characters
  bool caretVisible() const;

  // Takes the keyboard focus (through the current EventSystem when there is one).
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;

protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

private:
  void Type(const std::string& input);
  bool Insert(char32_t c);
  bool Accepts(char32_t c) const;
  void Changed();
  void EndEdit();
  void ShowText();
  void PlaceCaret();
  Image& CaretImage();

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  float blinkStart_ = 0.0f;
  Ref<Image> caretImage_;
};
