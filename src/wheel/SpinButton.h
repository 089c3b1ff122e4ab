#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class BoxCollider2D;
class SpriteRenderer;

namespace ZeltoFW {

// The wheel's own button, a sprite in the world: a touch that begins on its collider clicks
// it, and a click flashes it grey.
class SpinButton final : public Component {
public:
  ChangeEvent<> clickEvent;
  bool interactable = true;
  Ref<BoxCollider2D> collider;
  std::vector<BoxCollider2D*> hits;  // the colliders under the last touch
  Ref<SpriteRenderer> sprite;

  // Only while interactable: raises clickEvent, then the grey flash.
  void OnClickEvent();

  // The grey level of the flash at tween value v in -0.2 .. 0.2: 1 down to 0.8 and back to 1.
  static float FlashLevel(float v) { return v < 0.0f ? 1.0f - (v + 0.2f) : 1.0f + (v - 0.2f); }

protected:
  void Update() override;

private:
  void SetGrey(float level);
};

}  // namespace ZeltoFW
