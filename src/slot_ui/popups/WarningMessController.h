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
  // When above 0, the shown answer buttons stand side by side this far apart (centre to
  // centre, canvas units), centred on their anchor (x = 0), so one button alone sits in the middle.
  // 0 leaves them where the template put them.
  float answerSpacing = 0.0f;

  std::string Caption() const;
  void SetCaption(const std::string& text);
  std::string Message() const;
  void SetMessage(const std::string& text);
  MessageAnswer Answer() const { return answer; }

  void Yes_Click() { AnswerAndClose(MessageAnswer::Yes); }
  void Cancel_Click() { AnswerAndClose(MessageAnswer::Cancel); }
  void No_Click() { AnswerAndClose(MessageAnswer::No); }

  // Writes both texts and shows exactly the buttons asked for (in the order Yes, Cancel, No
  // when they are spaced).
  void SetMessage(const std::string& captionText, const std::string& messageText, bool yesButtonActive,
                  bool cancelButtonActive, bool noButtonActive);

private:
  void AnswerAndClose(MessageAnswer given);
  void SpaceAnswers();
};

}  // namespace Zelto
