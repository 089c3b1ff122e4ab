/*
 * Walks the object tree once for each widget type and sets the flag on widgets active and enabled
 * at that moment; one that is inactive then keeps its old flag.
 */
#include "slot_ui/popups/ControlActivity.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace Zelto {

namespace {

template <class Widget>
void SetAll(GameObject& root, bool activity) {
  for (Widget* widget : root.GetComponentsInChildren<Widget>()) {
    if (widget->isActiveAndEnabled()) widget->SetInteractable(activity);
  }
}

}  // namespace

void SetControlsInteractable(GameObject& root, bool activity) {
  SetAll<Button>(root, activity);
  SetAll<Toggle>(root, activity);
  SetAll<InputField>(root, activity);
}

}  // namespace Zelto
