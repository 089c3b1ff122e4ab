#include "slot_ui/spin/SpinOptionSwitch.h"

namespace Zelto {

void SpinOptionSwitch::Click() {
  SpinOptions::Set(option, !SpinOptions::IsOn(option));
  Follow();
}

// One look-up of the stored settings a frame; the button is redrawn only when the state changed.
void SpinOptionSwitch::Follow() {
  const bool on = SpinOptions::IsOn(option);
  if (shown_ != on) Show(on);
}

void SpinOptionSwitch::Show(bool on) {
  shown_ = on;
  look.Show(on, button, caption);
}

}  // namespace Zelto
