#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class GameObject;
class Text;

// The timed free bonus of a slot screen: its button shows once the bonus is due, its time text
// until then. The spin cycle makes the button unclickable for the length of a spin. The clock
// itself is the game manager's: the time text shows its m_TimeSpan, the time passed since the
// last bonus, as long as the bonus has not been taken.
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
  // Bound to the button: the bonus is taken (the game manager's clock stands still), the button
  // hides and onBonusTaken starts the prize wheel, which pays the prize and starts a new wait.
  void ButtonGerFreePoints();

  // "{0} : {1} : {2}": hours, minutes and seconds of the whole seconds, each at least two digits.
  static std::string FormatTimeSpan(double seconds);

  ChangeEvent<> onBonusTaken;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  static FreeBonus* m_Instance;
};
