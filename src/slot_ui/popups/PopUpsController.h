#pragma once

#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/event/ChangeEvent.h"

namespace Zelto {

class GuiFader;
class SoundMaster;

// The base of every window: opens once with its fader's opening animation, closes once with
// the closing one, and reports both ends through OpenEvent and CloseEvent. Its own controls
// are off except between the end of the opening and the start of the closing.
class PopUpsController : public Component {
public:
  using WindowHandler = std::function<void(PopUpsController&)>;

  std::string description;                    // free note for whoever lays out the window
  ChangeEvent<PopUpsController&> OpenEvent;   // the opening animation has finished
  ChangeEvent<PopUpsController&> CloseEvent;  // the closing animation has finished
  AudioClipPtr openClip;
  bool playOpen = true;
  AudioClipPtr closeClip;
  bool playClose = true;
  bool close = false;  // closing has started (never cleared)
  bool open = false;   // opening has started (never cleared)

  bool IsVisible() const { return isVisible_; }
  SoundMaster* Sound() const;

  // Fills the window's content when it opens.
  virtual void RefreshWindow() {}

  void ShowWindow() { ShowWindow(playOpen); }
  void ShowWindow(bool playSound);
  void CloseWindow() { CloseWindow(playClose); }
  void CloseWindow(bool playSound);

  void SetControlActivity(bool activity);
  void PopUpInit(WindowHandler openDel, WindowHandler closeDel);

  void PlayOpenSound() {}
  void PlayCloseSound() {}

private:
  GuiFader* Fader() const;

  bool isVisible_ = false;
};

}  // namespace Zelto
