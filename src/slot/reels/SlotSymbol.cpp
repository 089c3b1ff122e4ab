#include "slot/reels/SlotSymbol.h"

#include "platform/core/GameObject.h"

namespace Zelto {

void SlotSymbol::SetIcon(const SlotIcon& icon, std::int32_t id) {
  iconID = id;
  winLightSprite = icon.addIconSprite;
  if (SpriteRenderer* renderer = spriteRenderer()) renderer->sprite = icon.iconSprite;
}

SpriteRenderer* SlotSymbol::spriteRenderer() const {
  // Looked up on first use: the reel relabels tiles right after creating them, before Awake.
  if (!renderer_) renderer_ = gameObject().GetComponent<SpriteRenderer>();
  return renderer_.get();
}

}  // namespace Zelto
