#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;
class Text;

// The timed free bonus of a slot screen: its button shows once the bonus is due, its time text
// until then. The spin cycle makes the button unclickable for the length of a spin.
class FreeBonus final : public Component {
public:
  // The first one created.
  static FreeBonus* Get() { return m_Instance; }

  Ref<Text> m_TextRemained;
  Ref<GameObject> m_ButtonFree;

  // The button's object is active exactly when enabled, the time text's exactly when not.
  void SetButtonEnabled(bool enabled);
  // Enables or disables the button component of the free-bonus button (not its object).
  void SetButtonClickable(bool clickable);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static FreeBonus* m_Instance;
};
