/*
 * Turns a pointer click into onClick while active, enabled and interactable.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}
