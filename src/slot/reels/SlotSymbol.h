#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/config/SlotIcon.h"

namespace Zelto {

// One symbol tile on a reel's drum. The tile template carries it beside a SpriteRenderer (the
// picture) and a BoxCollider2D (what the reel's ray casters hit).
class SlotSymbol final : public Component {
public:
  std::int32_t iconID = -1;   // the symbol id shown
  std::int32_t position = 0;  // the tile's position number on the drum
  Sprite winLightSprite;      // the symbol's second picture, for the light win effect

  std::int32_t Position() const { return position; }
  void SetPosition(std::int32_t p) { position = p; }

  // Shows the symbol: its picture on the renderer, its second picture kept for the win light.
  void SetIcon(const SlotIcon& icon, std::int32_t id);

  // The renderer showing the picture (the tile's own SpriteRenderer), or null without one.
  SpriteRenderer* spriteRenderer() const;

private:
  mutable Ref<SpriteRenderer> renderer_;
};

}  // namespace Zelto
