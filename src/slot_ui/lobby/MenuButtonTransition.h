#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

class Button;
class Text;

namespace Zelto {

// Gives a menu button a pressed look on its caption: while the pointer is down on an
// interactable button the caption is drawn with the pressed font and face colour (the text's
// material), and with the normal ones again once it is released.
//
// Sits on the button's object. The button and its caption are found there when left empty
// (the first text below the button). A normal font or colour left unset is the caption's own
// when this component wakes, so a scene that only names the pressed look still goes back.
class MenuButtonTransition final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
  Ref<Button> button;
  Ref<Text> buttonText;
  std::string normalFont;
  std::optional<Color> normalFontMat;
  std::string pressedFont;
  std::optional<Color> pressedFontMat;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

protected:
  void Awake() override;

private:
  void Apply(const std::string& font, const std::optional<Color>& face);
};

}  // namespace Zelto
