#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "slot/config/SlotEvent.h"

namespace Zelto {

class SlotSymbol;

// One scatter row: pays when exactly `scattersCount` scatter symbols lie in the window.
struct ScatterPay {
  std::int32_t scattersCount = 3;
  std::int32_t pay = 0;
  std::int32_t freeSpins = 0;
  std::int32_t payMult = 1;
  std::int32_t freeSpinsMult = 1;
  SlotEvent WinEvent;
};

// One win of a spin: the tiles that won and what the winning row pays.
struct WinData {
  std::vector<Ref<SlotSymbol>> symbols;
  std::int32_t freeSpins = 0;
  std::int32_t pay = 0;
  std::int32_t payMult = 1;
  std::int32_t freeSpinsMult = 1;
  SlotEvent winEvent;

  WinData(std::vector<Ref<SlotSymbol>> winSymbols, std::int32_t winFreeSpins, std::int32_t winPay,
          std::int32_t winPayMult, std::int32_t winFreeSpinsMult, SlotEvent event)
      : symbols(std::move(winSymbols)),
        freeSpins(winFreeSpins),
        pay(winPay),
        payMult(winPayMult),
        freeSpinsMult(winFreeSpinsMult),
        winEvent(std::move(event)) {}

  const std::vector<Ref<SlotSymbol>>& Symbols() const { return symbols; }
  std::int32_t FreeSpins() const { return freeSpins; }
  std::int32_t Pay() const { return pay; }
  std::int32_t PayMult() const { return payMult; }
  std::int32_t FreeSpinsMult() const { return freeSpinsMult; }
  const SlotEvent& WinEvent() const { return winEvent; }
};

// One win in the payout calculator: only the number of matched symbols is kept.
struct WinDataCalc {
  std::int32_t symbols = 0;
  std::int32_t freeSpins = 0;
  std::int32_t pay = 0;
  std::int32_t payMult = 1;

  WinDataCalc(std::int32_t symbolCount, std::int32_t winFreeSpins, std::int32_t winPay, std::int32_t winPayMult)
      : symbols(symbolCount), freeSpins(winFreeSpins), pay(winPay), payMult(winPayMult) {}

  std::int32_t Symbols() const { return symbols; }
  std::int32_t FreeSpins() const { return freeSpins; }
  std::int32_t Pay() const { return pay; }
  std::int32_t PayMult() const { return payMult; }
};

// The stop generator's view of one reel: the reel's own strip, not a copy, so it must outlive
// the generator (both live as long as the machine).
struct ReelData {
  const std::vector<std::int32_t>* symbOrder = nullptr;

  ReelData() = default;
  explicit ReelData(const std::vector<std::int32_t>* order) : symbOrder(order) {}
  std::int32_t Length() const { return symbOrder == nullptr ? 0 : static_cast<std::int32_t>(symbOrder->size()); }
};

// Three consecutive symbols of a reel's strip.
struct Triple {
  std::vector<std::int32_t> ordering;
  std::int32_t number = 0;

  Triple(const std::vector<std::int32_t>& symbols, std::int32_t tripleNumber)
      : ordering(symbols), number(tripleNumber) {}
};

}  // namespace Zelto
