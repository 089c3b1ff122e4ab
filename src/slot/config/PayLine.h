#pragma once

#include <cstdint>
#include <vector>

#include "slot/config/SlotEvent.h"

namespace Zelto {

// One pay-table row: a symbol id per reel, left to right, -1 for any symbol.
// The C++ copy constructor copies every field (rows are stored and moved around as values);
// the partial copy that builds wild variants is `Copy`.
struct PayLine {
  static constexpr std::int32_t kAnySymbol = -1;

  std::vector<std::int32_t> line;
  std::int32_t pay = 0;
  std::int32_t freeSpins = 0;
  bool showEvent = false;
  SlotEvent LineEvent;
  std::int32_t payMult = 1;
  std::int32_t freeSpinsMult = 1;
  bool useWildInFirstPosition = false;

  // Five reels of any symbol.
  PayLine() : PayLine(5) {}
  explicit PayLine(int reelsCount) : line(static_cast<std::size_t>(reelsCount < 0 ? 0 : reelsCount), kAnySymbol) {}
  // Takes the array itself: pass an rvalue to hand it over without copying.
  PayLine(std::vector<std::int32_t> symbols, std::int32_t rowPay, std::int32_t rowFreeSpins)
      : line(std::move(symbols)), pay(rowPay), freeSpins(rowFreeSpins) {}

  // The row copy of the wild expansion: a new `line` with the same entries, `pay`,
  // `freeSpins`, `LineEvent` and `payMult`; `freeSpinsMult` stays 1, `useWildInFirstPosition`
  // and `showEvent` stay false. A source without entries gives five entries of -1 and nothing
  // else.
  static PayLine Copy(const PayLine& pLine) {
    if (pLine.line.empty()) return PayLine();
    PayLine copy(pLine.line, pLine.pay, pLine.freeSpins);
    copy.LineEvent = pLine.LineEvent;
    copy.payMult = pLine.payMult;
    return copy;
  }
};

}  // namespace Zelto
