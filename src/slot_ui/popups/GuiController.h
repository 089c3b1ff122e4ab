#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class GameObject;

namespace Zelto {

class PopUpsController;
class WarningMessController;

// A window template: the resource path its factory is registered under (Templates); empty
// means no template.
using WindowTemplate = std::string;

// Opens windows as copies of templates under its own object (each new one last, so drawn on
// top), places and animates them, keeps the list of open windows and destroys a window once
// it has closed. Builds message windows with optional Yes / Cancel / No answers and timed
// messages that close by themselves.
class GuiController : public Component {
public:
  using Action = std::function<void()>;
  using WindowAction = std::function<void(PopUpsController&)>;

  WindowTemplate MessageWindowPrefab;  // must carry a WarningMessController
  // Windows from the end of their opening animation to the end of their closing one.
  std::vector<Ref<PopUpsController>> PopupsList;

  // True when no window is open (a window still opening does not count).
  bool HasNoPopUp() const;

  PopUpsController* ShowPopUp(const WindowTemplate& tmpl);
  PopUpsController* ShowPopUp(const WindowTemplate& tmpl, WindowAction openCallBack, WindowAction closeCallBack);
  PopUpsController* ShowPopUp(const WindowTemplate& tmpl, GameObject& parent, WindowAction openCallBack,
                              WindowAction closeCallBack);
  PopUpsController* ShowPopUp(const WindowTemplate& tmpl, GameObject& parent, Vector3 position,
                              WindowAction openCallBack, WindowAction closeCallBack);

  PopUpsController* CreateWindow(const WindowTemplate& tmpl, GameObject& parent);
  // The same, with `position` used for CustomPosition placement.
  PopUpsController* CreateWindow(const WindowTemplate& tmpl, GameObject& parent, Vector3 position);

  void SetControlActivity(bool activity);

  WarningMessController* ShowMessageWithCloseButton(const std::string& caption, const std::string& message,
                                                    Action cancelCallBack);
  WarningMessController* ShowMessageWithYesCloseButton(const std::string& caption, const std::string& message,
                                                       Action yesCallBack, Action cancelCallBack);
  WarningMessController* ShowMessageWithYesNoButton(const std::string& caption, const std::string& message,
                                                    Action yesCallBack, Action noCallBack);
  WarningMessController* ShowMessageWithYesNoCloseButton(const std::string& caption, const std::string& message,
                                                         Action yesCallBack, Action cancelCallBack, Action noCallBack);
  WarningMessController* ShowMessageWithYesNoCloseButton(const WindowTemplate& tmpl, const std::string& caption,
                                                         const std::string& message, Action yesCallBack,
                                                         Action cancelCallBack, Action noCallBack);
  // A message without buttons that closes itself after showTime seconds; completeCallBack runs
  // just before it starts closing.
  void ShowMessage(const std::string& caption, const std::string& message, float showTime, Action completeCallBack);
  void ShowMessage(const WindowTemplate& tmpl, const std::string& caption, const std::string& message, float showTime,
                   Action completeCallBack);

  // A shown message window whose answer runs the matching action once it has closed.
  WarningMessController* CreateMessage(const WindowTemplate& tmpl, const std::string& caption,
                                       const std::string& message, Action yesCallBack, Action cancelCallBack,
                                       Action noCallBack);

  void PopUpOpenEventHandler(PopUpsController& pUP);
  void PopUpCloseEventHandler(PopUpsController& pUP);

private:
  PopUpsController* Show(PopUpsController* window, WindowAction openCallBack, WindowAction closeCallBack);
  PopUpsController* Create(const WindowTemplate& tmpl, GameObject& parent, const Vector3* position);
  Routine TimedMessage(WindowTemplate tmpl, std::string caption, std::string message, float showTime,
                       Action completeCallBack);
};

}  // namespace Zelto
