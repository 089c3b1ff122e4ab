/*
 * Finds the tile under a row with a 2D point query, then looks for the tile component on the hit
 * collider's own object.
 */
#include "slot/reels/RayCaster.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "slot/reels/SlotSymbol.h"

namespace Zelto {

SlotSymbol* RayCaster::GetSymbol() const {
  const Vector3 p = transform().position();
  BoxCollider2D* hit = Physics2D::OverlapPoint({p.x, p.y});
  return hit == nullptr ? nullptr : hit->gameObject().GetComponent<SlotSymbol>();
}

}  // namespace Zelto
