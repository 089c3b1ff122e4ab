#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "slot_ui/popups/PopUpsController.h"
#include "slot_ui/popups/PopupTypes.h"

class Button;
class Text;

namespace Zelto {

// A message window: a caption, a message and up to three answer buttons. Pressing one records
// the answer and closes the window; whoever opened it reads the answer when it has closed.
class WarningMessController : public PopUpsController {
public:
  Ref<Text> caption;
  Ref<Text> message;
  Ref<Button> yesButton;
  Ref<Button> noButton;
  Ref<Button> cancelButton;
  MessageAnswer answer = MessageAnswer::None;

  std::string Caption() const;
  void SetCaption(const std::string& text);
  std::string Message() const;
  void SetMessage(const std::string& text);
  MessageAnswer Answer() const { return answer; }

  void Yes_Click() { AnswerAndClose(MessageAnswer::Yes); }
  void Cancel_Click() { AnswerAndClose(MessageAnswer::Cancel); }
  void No_Click() { AnswerAndClose(MessageAnswer::No); }

  // Writes both texts and shows exactly the buttons asked for.
  void SetMessage(const std::string& captionText, const std::string& messageText, bool yesButtonActive,
                  bool cancelButtonActive, bool noButtonActive);

private:
  void AnswerAndClose(MessageAnswer given);
};

}  // namespace Zelto
