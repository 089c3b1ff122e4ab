#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slot/config/SlotEvent.h"

namespace Zelto {

struct SlotControllerConfig;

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

  // The wild expansion and row comparisons live with the win evaluation (slot/win/PayLineWild.cpp,
  // slot/win/PayLineCompare.cpp).

  // The row's wild variants, in odometer order: copies with `wild_id` written into some of the
  // substitutable positions, always keeping at least one real symbol of the row. Empty without a
  // machine or with `useWild` off. Copies the machine's `useWildInFirstPosition` into this row.
  std::vector<std::shared_ptr<PayLine>> GetWildLines(const SlotControllerConfig* sC);
  // Positions (indices into `line`) the wild may take: named symbols other than the wild whose
  // kind allows substitution; the leftmost named symbol only with `useWildInFirstPosition`.
  std::vector<std::int32_t> GetPositionsForWild(std::int32_t wild_id, const SlotControllerConfig* sC) const;

  // Same entries in `line` (pays are not compared); false for a missing row or an empty `line`.
  bool IsEqual(const PayLine* pLine) const;
  static bool ContainEqualLine(const std::vector<std::shared_ptr<PayLine>>& pList, const PayLine* pLine);

  // A plain row of N symbols from the left: exactly N named symbols, or more entries of which the
  // first N are named and entry N is any symbol (entries after it are not examined).
  bool IsMatch3() const { return IsMatchN(3); }
  bool IsMatch4() const { return IsMatchN(4); }
  bool IsMatch5() const { return IsMatchN(5); }

private:
  bool IsMatchN(std::size_t n) const;
};

}  // namespace Zelto
