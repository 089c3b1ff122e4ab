#pragma once

class GameObject;

namespace Zelto {

// Sets the interactable flag of every button, toggle and text input on `root` and below it
// that is active at the time of the call.
void SetControlsInteractable(GameObject& root, bool activity);

}  // namespace Zelto
