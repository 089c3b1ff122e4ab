/*
 * Holds one prize amount, shows it on a label and spawns the hit effects on request.
 */
#include "wheel/Sector.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/TextMesh.h"

namespace ZeltoFW {

void Sector::SetCoins(std::int32_t coins) {
  coins_ = std::max(coins, 0);
  RefreshText();
}

void Sector::RefreshText() {
  if (TextMesh* label = textMesh.get()) label->text = FormatCoins(coins_);
}

std::string Sector::FormatCoins(std::int32_t coins) {
  // Widened first: the magnitude of the smallest int32 does not fit in an int32.
  const std::int64_t value = coins;
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right, so a new comma does not shift the places still to come: "2500000" gets
  // one at 4, then at 1.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return value < 0 ? "-" + digits : digits;
}

void Sector::PlayHit(const Vector3& position) {
  for (const std::string& path : hitPrefabs) {
    GameObject* effect = Templates::Instantiate(path);
    // A template that yields no object is skipped; the others still appear.
    if (effect == nullptr) continue;
    effect->transform().SetPosition(position);
    Destroy(*effect, destroyTime);
  }
  hitEvent.Raise();
}

}  // namespace ZeltoFW
