/*
 * Builds a reel's drum of tiles and keeps its labels in step with the strip as the drum turns.
 * CreateSlotCylinder comes first: it places the tiles, gives them consecutive position numbers and
 * starts the counters. After that Turn changes only the angle, and ChangeIcon and AdvanceLabels
 * only the labels, so a caller has to pair them. Both label steps move next,
 * nextReelSymbolToChange and nextReelSymbolToSet on together, which keeps the tile numbered p on
 * strip symbol p mod strip length.
 */
#include "slot/reels/SlotGroupBehavior.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"

namespace Zelto {

namespace {
// A tile counts as turned away once it lies less than this share of the radius in front of the
// drum's axis, about 53 degrees from the front. For the standard drum (radius 16.55 world
// units) that is the 10 units the reels were laid out for; as a share it holds at any scale.
constexpr float kTurnedAwayDepthShare = 0.6f;
}  // namespace

// Both configuration checks run before any object is made, so a bad strip leaves slotSymbols
// holding just empty references. A template failure further down leaves the drum and the tiles
// made so far in place, unlabelled.
void SlotGroupBehavior::CreateSlotCylinder(const std::vector<SlotIcon>& iconSprites, std::int32_t tiles,
                                           std::string_view tilePrefab) {
  sprites = iconSprites;
  tileCount = tiles;
  slotSymbols.assign(static_cast<std::size_t>(std::max(tiles, 0)), Ref<SlotSymbol>());
  const std::int32_t length = static_cast<std::int32_t>(symbOrder.size());
  if (tiles < 1 || length == 0) {
    Debug::LogError(fmt::format("Reel {}: needs at least one tile and one strip symbol (tiles {}, strip {})",
                                gameObject().name(), tiles, length));
    return;
  }
  for (std::size_t i = 0; i < symbOrder.size(); ++i) {
    if (symbOrder[i] < 0 || static_cast<std::size_t>(symbOrder[i]) >= sprites.size()) {
      Debug::LogError(fmt::format("Reel {}: symbOrder[{}] = {} is not one of the {} symbol kinds", gameObject().name(),
                                  i, symbOrder[i], sprites.size()));
      return;
    }
  }

  GameObject& drum = gameObject().scene().CreateGameObject("Reel(" + gameObject().name() + ")");
  drum.transform().SetLocalScale(transform().lossyScale());
  drum.transform().SetParent(&transform(), true);
  drum.transform().SetLocalPosition(Vector3(0.0f));
  drum.transform().SetLocalRotation(RotationAboutX(0));
  TilesGroup = drum;

  shape_ = CylinderShape::Make(tiles, tileSizeY, gapY);
  anglePerTileDeg = shape_.anglePerTileDeg;
  anglePerTileRad = shape_.anglePerTileRad;
  float startAngle = shape_.DefaultStartAngle(static_cast<int>(rayCasters.size()));
  const float radius = shape_.radius;
  // The drum's front lies at -radius, so pushing its axis back by radius brings the front to the
  // reel's own depth.
  drum.transform().SetLocalPosition({0.0f, 0.0f, radius});
  if (!rayCasters.empty() && rayCasters.back()) {
    const float baseY = rayCasters.back()->transform().localPosition().y;
    const float drumY = drum.transform().localPosition().y;
    // This range keeps the asin argument between -1 and 1. The drum's local y is 0 here, so a base
    // row at -radius / 2 starts tile 0 at -30 degrees.
    if (-radius < baseY && baseY < radius) {
      if (baseLink) startAngle = std::asin((baseY - drumY) / radius);
    } else if (baseLink) {
      Debug::Log("Base Rc position out of reel radius");
    }
  }
  // Measured through the drum's transform so that scale counts, since TurnedAway compares
  // world-space offsets with it.
  worldRadius_ = glm::length(drum.transform().TransformPoint({0.0f, 0.0f, radius}) - drum.transform().position());

  for (std::int32_t k = 0; k < tiles; ++k) {
    GameObject* tile = Templates::Instantiate(tilePrefab, &drum.transform());
    SlotSymbol* symbol = tile != nullptr ? tile->GetComponent<SlotSymbol>() : nullptr;
    if (symbol == nullptr) {
      Debug::LogError(
          fmt::format("Reel {}: tile template '{}' does not make a SlotSymbol", gameObject().name(), tilePrefab));
      if (tile != nullptr) DestroyImmediate(*tile);
      return;
    }
    const float a = startAngle + static_cast<float>(k) * anglePerTileRad;
    Transform& t = tile->transform();
    t.SetLocalPosition(shape_.TileLocalPosition(a));
    t.SetLocalScale(Vector3(1.0f));
    t.SetLocalRotation(RotationAboutX(a * 180.0 / std::numbers::pi));
    tile->SetName(fmt::format("SlotSymbol: {:02}", k));
    slotSymbols[static_cast<std::size_t>(k)] = symbol;
  }

  if (randomStartPosition) {
    // The drum is labelled as if the strip started at the drawn index, instead of turning the
    // drum there: a jump can only relabel one tile, which leaves a strip longer than the drum
    // showing the wrong symbols.
    nextOrderPosition_ = Random::Range(0, length);
    next = nextOrderPosition_;
  }
  // Kept because GetNextSymb moves next on. With 12 tiles and first = 5, the tiles are numbered 5
  // to 16, and next and nextReelSymbolToSet both end at 17.
  const std::int32_t first = next;
  for (std::int32_t k = 0; k < tiles; ++k) {
    SlotSymbol& symbol = *slotSymbols[static_cast<std::size_t>(k)];
    const std::int32_t s = symbOrder[static_cast<std::size_t>(GetNextSymb())];
    symbol.SetIcon(sprites[static_cast<std::size_t>(s)], s);
    symbol.SetPosition(first + k);
  }
  nextReelSymbolToChange = first;
  nextReelSymbolToSet = first + tiles;
  symbProbabilities_ = GetReelSymbHitPropabilities(&sprites);
  currOrderPosition = first;
}

std::int32_t SlotGroupBehavior::GetNextSymb() {
  const std::int32_t length = static_cast<std::int32_t>(symbOrder.size());
  const std::int32_t index = length > 0 ? next % length : 0;
  ++next;
  return index;
}

float SlotGroupBehavior::GetAngleToNextSymb(std::int32_t n) const {
  const auto length = static_cast<std::int64_t>(symbOrder.size());
  if (length == 0) return 0.0f;
  // Worked out on the strip's indices, so a target off the strip still turns the reel by 1 to L
  // tiles and no difference of two extreme positions overflows.
  std::int64_t d = (static_cast<std::int64_t>(n) - currOrderPosition) % length;
  // The remainder can be zero or negative. On a strip of 20 at position 18, target 3 gives -15 and
  // so 5 tiles; target 18 gives 0 and so a full 20.
  if (d <= 0) d += length;
  return anglePerTileDeg * static_cast<float>(d);
}

// Matches tile-by-tile relabelling only when `tiles` is a multiple of the drum's tile count. With
// 12 tiles numbered 5 to 16, a step of 12 gives 17 to 28, just as twelve successful ChangeIcon
// calls would; the drum's angle stays untouched.
void SlotGroupBehavior::AdvanceLabels(std::int64_t tiles) {
  const auto length = static_cast<std::int64_t>(symbOrder.size());
  if (length == 0 || tiles <= 0) return;
  const auto step = static_cast<std::int32_t>(tiles);
  for (const Ref<SlotSymbol>& ref : slotSymbols) {
    SlotSymbol* symbol = ref.get();
    if (symbol == nullptr) continue;
    symbol->SetPosition(symbol->Position() + step);
    const std::int32_t s = symbOrder[static_cast<std::size_t>(symbol->Position() % length)];
    symbol->SetIcon(sprites[static_cast<std::size_t>(s)], s);
  }
  nextReelSymbolToChange += step;
  nextReelSymbolToSet += step;
  next += step;
}

void SlotGroupBehavior::ChangeIcon() {
  GameObject* drum = TilesGroup.get();
  if (drum == nullptr) return;
  const Vector3 axis = drum->transform().position();
  for (const Ref<SlotSymbol>& ref : slotSymbols) {
    SlotSymbol* symbol = ref.get();
    if (symbol == nullptr || symbol->Position() != nextReelSymbolToChange) continue;
    pos = symbol->transform().position() - axis;
    // The lowest-numbered tile is the first to leave at the bottom, so while it still faces the
    // viewer no other tile is due.
    if (!TurnedAway(pos)) return;
    symbol->SetPosition(nextReelSymbolToSet);
    const std::int32_t s = symbOrder[static_cast<std::size_t>(GetNextSymb())];
    symbol->SetIcon(sprites[static_cast<std::size_t>(s)], s);
    ++nextReelSymbolToChange;
    ++nextReelSymbolToSet;
    return;
  }
}

// The front lies at z = -radius. With a world radius of 10 the limit is -6, so a tile 60 degrees
// round (z = -5) has turned away and one at 30 degrees (z = -8.66) has not.
bool SlotGroupBehavior::TurnedAway(const Vector3& fromAxis) const {
  return fromAxis.z > -kTurnedAwayDepthShare * worldRadius_;
}

void SlotGroupBehavior::Turn(double degrees) {
  GameObject* drum = TilesGroup.get();
  if (drum == nullptr) return;
  cylinderAngleDeg_ = std::fmod(cylinderAngleDeg_ + degrees, 360.0);
  // fmod keeps the sign of its first argument, so a turn to -30 degrees is stored as 330.
  if (cylinderAngleDeg_ < 0) cylinderAngleDeg_ += 360.0;
  drum->transform().SetLocalRotation(RotationAboutX(cylinderAngleDeg_));
}

}  // namespace Zelto
