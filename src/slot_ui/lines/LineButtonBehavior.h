#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerEvents.h"

class SpriteRenderer;

namespace Zelto {

// The touchable line-number badge beside the reels, a child of its pay line. It shows
// `pressedSprite` while its line is selected and `normalSprite` otherwise, and reports a touch
// through PointerDownEvent; the line decides what the touch does. It needs a 2D collider on
// its object to be touched.
class LineButtonBehavior final : public Component, public IPointerDownHandler {
public:
  Sprite normalSprite;
  Sprite pressedSprite;
  ChangeEvent<> PointerDownEvent;

  // The badge's own picture, found when it is created; empty without one.
  SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }

  void Refresh(bool lineSelected);
  void OnPointerDown(const PointerEventData& data) override;

protected:
  void Awake() override;

private:
  Ref<SpriteRenderer> spriteRenderer_;
};

}  // namespace Zelto
