/*
 * Reports on one reel from its strip order and its ray casters, without turning the drum. Strip
 * positions wrap, so the last symbols are neighbours of the first. CreateTriples fills the stored
 * list; GetRandomTriple builds its own from the strip.
 */
#include <string>

#include <fmt/format.h>

#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "slot/config/StripShares.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"

// What a reel tells about its strip and its window.
namespace Zelto {

std::vector<float> SlotGroupBehavior::GetReelSymbHitPropabilities(const std::vector<SlotIcon>* symSprites) const {
  if (symSprites == nullptr || symbOrder.empty()) return {};
  return StripShares(symbOrder, symSprites->size());
}

// Replaces the caller's list, so hits from an earlier call are lost. Null casters and casters that
// hit no symbol are skipped.
bool SlotGroupBehavior::HasSymbolInAnyRayCaster(std::int32_t symbID, std::vector<SlotSymbol*>& slotSymbolsFound) const {
  slotSymbolsFound = {};
  for (const Ref<RayCaster>& rayCaster : rayCasters) {
    SlotSymbol* symbol = rayCaster ? rayCaster->GetSymbol() : nullptr;
    if (symbol != nullptr && symbol->iconID == symbID) slotSymbolsFound.push_back(symbol);
  }
  return !slotSymbolsFound.empty();
}

// One triple per strip position, wrapping at the end: with 5 symbols, i = 4 takes positions 4, 0
// and 1, and every triple gets the number 4. An empty strip leaves the list empty.
void SlotGroupBehavior::CreateTriples() {
  triples.clear();
  const std::size_t length = symbOrder.size();
  const std::int32_t number = static_cast<std::int32_t>(length) - 1;
  for (std::size_t i = 0; i < length; ++i) {
    triples.emplace_back(
        std::vector<std::int32_t>{symbOrder[i], symbOrder[(i + 1) % length], symbOrder[(i + 2) % length]}, number);
  }
}

Triple SlotGroupBehavior::GetRandomTriple() const {
  const std::size_t length = symbOrder.size();
  // Returns before the draw, since the modulo below would divide by zero.
  if (length == 0) return Triple({}, -1);
  const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(length)));
  return Triple({symbOrder[i], symbOrder[(i + 1) % length], symbOrder[(i + 2) % length]},
                static_cast<std::int32_t>(length) - 1);
}

void SlotGroupBehavior::OrderTostring() const {
  std::string line;
  for (std::size_t i = 0; i < symbOrder.size(); ++i) {
    if (i > 0) line += "; ";
    line += fmt::format("{}) {}", i, symbOrder[i]);
  }
  Debug::Log(line);
}

}  // namespace Zelto
