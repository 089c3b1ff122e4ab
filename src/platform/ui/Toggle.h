#pragma once

#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

// A check box: a click flips isOn; `graphic` (the check mark) is shown only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
  Ref<Graphic> graphic;
  ChangeEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Changes the value; onValueChanged runs only when it really changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& data) override;

protected:
  void Start() override;

private:
  void ShowGraphic();

  bool isOn_ = false;
};
