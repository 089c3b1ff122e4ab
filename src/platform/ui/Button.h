#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// A clickable widget: onClick runs when a press is released over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};
