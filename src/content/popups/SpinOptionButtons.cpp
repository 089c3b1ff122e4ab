/*
 * Makes a candy button that works as an on/off switch for one spin option. The button is built in
 * its off look without a handler, because the handler needs the SpinOptionSwitch that is added to
 * the button's object afterwards.
 */
#include "content/popups/SpinOptionButtons.h"

#include "content/popups/PopupWidgets.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot_ui/spin/SpinOptionSwitch.h"

namespace {

// Matches the art size CandyButton uses, so changing the face between on and off doesn't alter how
// it is sliced.
constexpr int kSwitchArtWidth = 280, kSwitchArtHeight = 96;

}  // namespace

Zelto::SpinOptionSwitch& SpinOptionButton(GameObject& parent, const std::string& name, Zelto::SpinOption option,
                                          Vector2 centre, Vector2 size, const SpinOptionLook& look) {
  ArtKit& kit = SlotArtKit();
  Button& button = PopupWidgets::CandyButton(parent, name, look.offCaption, look.offHue, centre, size, {});
  auto& toggle = button.gameObject().AddComponent<Zelto::SpinOptionSwitch>();
  toggle.option = option;
  toggle.button = button;
  // The on sprite and caption each come before their off counterparts.
  toggle.look = {kit.Button(look.onHue, ButtonLook::Normal, kSwitchArtWidth, kSwitchArtHeight),
                 kit.Button(look.offHue, ButtonLook::Normal, kSwitchArtWidth, kSwitchArtHeight), look.onCaption,
                 look.offCaption};
  if (Transform* label = button.transform().Find("Caption")) toggle.caption = label->gameObject().GetComponent<Text>();
  const Ref<Zelto::SpinOptionSwitch> self(toggle);
  button.onClick.Add([self] {
    if (self) self->Click();
  });
  return toggle;
}
