/*
 * Swaps the badge's sprite to match the selection state passed to Refresh and passes a press on as
 * PointerDownEvent; without a renderer, Refresh does nothing but presses are still reported.
 */
#include "slot_ui/lines/LineButtonBehavior.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Zelto {

void LineButtonBehavior::Awake() { spriteRenderer_ = gameObject().GetComponent<SpriteRenderer>(); }

void LineButtonBehavior::Refresh(bool lineSelected) {
  if (SpriteRenderer* renderer = spriteRenderer_.get()) renderer->sprite = lineSelected ? pressedSprite : normalSprite;
}

void LineButtonBehavior::OnPointerDown(const PointerEventData& /*data*/) { PointerDownEvent.Raise(); }

}  // namespace Zelto
