#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "slot/config/PayLine.h"

// What the slot tests write pay tables with: symbol ids as letters, so that a strip or a line reads
// as a row of symbols, the entry that matches any symbol, and a row of the pay table. The test
// files of a folder compile as one source, so these live here once instead of in each file. The
// letters sit in a namespace of their own, brought in by a using-directive, so the engine's own
// single-letter names (the key codes) do not count as shadowing them.
namespace TestSymbols {
constexpr std::int32_t A = 0, B = 1, C = 2, D = 3;
constexpr std::int32_t kAny = Zelto::PayLine::kAnySymbol;
constexpr std::int32_t _ = kAny;
}  // namespace TestSymbols
using namespace TestSymbols;

inline std::shared_ptr<Zelto::PayLine> Row(std::vector<std::int32_t> line, std::int32_t pay, std::int32_t freeSpins = 0,
                                           std::int32_t payMult = 1) {
  auto row = std::make_shared<Zelto::PayLine>(std::move(line), pay, freeSpins);
  row->payMult = payMult;
  return row;
}
