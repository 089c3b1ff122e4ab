/*
 * Fills a message window, switches its answer buttons on or off and lays the shown ones out in a
 * row. The order matters: the buttons are switched before they are spaced, because the spacing
 * counts only the active ones. A press stores the answer and then closes the window through the
 * base class, whose CloseEvent tells the opener that the answer can be read.
 */
#include "slot_ui/popups/WarningMessController.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zelto {

namespace {

// A missing button is logged even when it was meant to be hidden, so a template needs all three to
// stay out of the log. The other buttons are still handled.
void ShowButton(const Ref<Button>& button, const char* name, bool active, const std::string& window) {
  if (Button* b = button.get()) {
    b->gameObject().SetActive(active);
  } else {
    Debug::LogError("Message window '" + window + "' has no " + name);
  }
}

}  // namespace

std::string WarningMessController::Caption() const { return caption ? caption->text : std::string(); }

void WarningMessController::SetCaption(const std::string& text) {
  if (Text* t = caption.get()) t->text = text;
}

std::string WarningMessController::Message() const { return message ? message->text : std::string(); }

void WarningMessController::SetMessage(const std::string& text) {
  if (Text* t = message.get()) t->text = text;
}

void WarningMessController::SetMessage(const std::string& captionText, const std::string& messageText,
                                       bool yesButtonActive, bool cancelButtonActive, bool noButtonActive) {
  SetCaption(captionText);
  SetMessage(messageText);
  const std::string& window = gameObject().name();
  ShowButton(yesButton, "yesButton", yesButtonActive, window);
  ShowButton(cancelButton, "cancelButton", cancelButtonActive, window);
  ShowButton(noButton, "noButton", noButtonActive, window);
  SpaceAnswers();
}

void WarningMessController::SpaceAnswers() {
  if (answerSpacing <= 0.0f) return;
  std::vector<RectTransform*> shown;
  for (const Ref<Button>* button : {&yesButton, &cancelButton, &noButton}) {
    Button* b = button->get();
    if (b == nullptr || !b->gameObject().activeSelf()) continue;
    if (auto* rect = b->gameObject().GetComponent<RectTransform>()) shown.push_back(rect);
  }
  // Besides saving work, this return keeps the unsigned size() - 1 below from wrapping round to a
  // huge number.
  if (shown.empty()) return;
  // The row is centred on x = 0. With a spacing of 200, three buttons start at -200 and stand at
  // -200, 0 and 200; two start at -100 and stand at -100 and 100.
  const float first = -answerSpacing * static_cast<float>(shown.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->anchoredPosition.x = first + answerSpacing * static_cast<float>(i);
  }
}

void WarningMessController::AnswerAndClose(MessageAnswer given) {
  // The answer has to be stored first: without a fader CloseWindow raises CloseEvent before it
  // returns, and a handler would still read None.
  answer = given;
  CloseWindow();
}

}  // namespace Zelto
