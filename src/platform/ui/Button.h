#pragma once

#include "platform/event/ChangeEvent.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

// A clickable widget: onClick runs when a press is released over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
  ChangeEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};
