#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "slot/spin/SpinOptions.h"
#include "slot_ui/popups/SwitchLook.h"

class Button;
class Text;

namespace Zelto {

// The switch of one of the player's spin options (turbo, quick stop), on a button: a click flips
// the stored option, and the button shows the option's state with its picture and caption. It
// follows the stored value, so the switch on the slot screen shows what the settings window
// changed, and the other way round.
class SpinOptionSwitch final : public Component {
public:
  SpinOption option = SpinOption::Turbo;
  Ref<Button> button;
  Ref<Text> caption;  // may be left empty
  SwitchLook look{{}, {}, "ON", "OFF"};

  // Flips the option and shows its new state.
  void Click();
  // The state the button shows; nothing before its first frame.
  std::optional<bool> Shown() const { return shown_; }

protected:
  void Start() override { Follow(); }
  void Update() override { Follow(); }

private:
  void Follow();
  void Show(bool on);

  std::optional<bool> shown_;
};

}  // namespace Zelto
