#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace Zelto {

class SlotSymbol;

// One row position of a reel: tells which tile lies under its point.
class RayCaster final : public Component {
public:
  // A symbol id written by the payout calculator's simulation instead of a tile.
  std::int32_t ID() const { return id_; }
  void SetID(std::int32_t id) { id_ = id; }

  // The tile whose 2D collider contains this object's world position (x and y; depth is
  // ignored), nearest the viewer where several do; null when no collider is there or the one
  // there is no tile.
  SlotSymbol* GetSymbol() const;

private:
  std::int32_t id_ = 0;
};

}  // namespace Zelto
