/*
 * Decides whether a machine that has been read can run, by checking its parts against each other:
 * symbol ids against the icons, rows against the tiles, lines and pay rows against the reels.
 * CheckMachine runs the checks in a fixed order, because later ones index arrays and multiply
 * values that earlier ones have proved usable, and it stops at the first fault. Pay rows of the
 * wrong length are no fault: they are passed over here and taken out afterwards by
 * SkipMisfitPayRows. Only that function changes the configuration.
 */
#include "slot/config/MachineCheck.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "slot/config/MachineBounds.h"
#include "slot/config/MachineLimits.h"

namespace Zelto {

namespace {

// Needs at least one icon, since size() - 1 would wrap around on an empty list; CheckMachine
// refuses that case first. Eight icons give "(0..7)".
std::string SymbolRange(const MachineConfig& config) {
  return "(0.." + std::to_string(config.slotIcons.size() - 1) + ")";
}

bool IsSymbol(const MachineConfig& config, std::int32_t id) {
  // The sign is tested before the cast, as a negative id would otherwise turn into a huge unsigned
  // index.
  return id >= 0 && static_cast<std::size_t>(id) < config.slotIcons.size();
}

Result<void> OutsideIcons(const MachineConfig& config, std::string path, std::int32_t id) {
  return KeyError(std::move(path), "symbol id " + std::to_string(id) + " is outside slotIcons " + SymbolRange(config));
}

// Once this has passed, every reel has a non-empty strip of valid symbol ids and between 1 and
// slotTilesCount rows. CheckGeneratedLines and CheckLines build on that.
Result<void> CheckReels(const MachineConfig& config) {
  if (config.reels.empty()) return KeyError("reels", "a machine needs at least one reel");
  for (std::size_t r = 0; r < config.reels.size(); ++r) {
    const auto path = JsonIndexPath("reels", r);
    const auto& reel = config.reels[r];
    // Must come before the simPos check, whose message computes symbOrder.size() - 1.
    if (reel.symbOrder.empty()) return KeyError(JsonKeyPath(path, "symbOrder"), "the strip is empty");
    for (std::size_t i = 0; i < reel.symbOrder.size(); ++i) {
      if (!IsSymbol(config, reel.symbOrder[i])) {
        return OutsideIcons(config, JsonIndexPath(JsonKeyPath(path, "symbOrder"), i), reel.symbOrder[i]);
      }
    }
    if (reel.rows < 1) {
      return KeyError(JsonKeyPath(path, "rows"), "a reel needs at least one row, found " + std::to_string(reel.rows));
    }
    if (reel.rows > config.slotTilesCount) {
      return KeyError(JsonKeyPath(path, "rows"), std::to_string(reel.rows) + " rows do not fit on a cylinder of " +
                                                     std::to_string(config.slotTilesCount) + " tiles");
    }
    // The reel turns to its target by the distance between strip indices: a target off the strip
    // would turn it by that many tiles.
    if (!std::in_range<std::size_t>(reel.simPos) || static_cast<std::size_t>(reel.simPos) >= reel.symbOrder.size()) {
      return KeyError(JsonKeyPath(path, "simPos"), "strip position " + std::to_string(reel.simPos) +
                                                       " is not on the strip (0.." +
                                                       std::to_string(reel.symbOrder.size() - 1) + ")");
    }
  }
  return Ok();
}

// createAllPossibleLines makes one line per choice of a row on every reel.
Result<void> CheckGeneratedLines(const MachineConfig& config) {
  if (!config.createAllPossibleLines) return Ok();
  // Multiplies the row counts reel by reel: five reels of 3 rows give 3, 9, 27, 81 and then 243
  // lines. Testing the limit after each factor keeps the product small enough for 64 bits however
  // many reels follow.
  std::int64_t lines = 1;
  for (const auto& reel : config.reels) {
    lines *= reel.rows;  // rows are at most MachineLimits::kRows and the product is cut short below
    if (lines > MachineLimits::kLines) {
      return KeyError("createAllPossibleLines",
                      "the reels' rows make more than the " + std::to_string(MachineLimits::kLines) + " lines allowed");
    }
  }
  return Ok();
}

// The game counts a multiplier below 2 as 1 while the payout figures take it as written, so a
// negative one would make the figures report a negative payout the game never credits. A negative
// pay or free-spin count would take coins or spins from a player on a win. (A scatter row's pay
// multiplier is raised to 1 by the machine's validation instead.)
Result<void> NotNegative(std::string path, std::int32_t value, std::string_view what) {
  if (value >= 0) return Ok();
  return KeyError(std::move(path), std::string(what) + " cannot be negative, found " + std::to_string(value));
}

// A zero passes in all four fields; only values below zero are refused.
Result<void> CheckRowAmounts(const PayLine& row, const std::string& path) {
  SLOTS_TRY_VOID(NotNegative(JsonKeyPath(path, "pay"), row.pay, "a pay"));
  SLOTS_TRY_VOID(NotNegative(JsonKeyPath(path, "freeSpins"), row.freeSpins, "a free-spin count"));
  SLOTS_TRY_VOID(NotNegative(JsonKeyPath(path, "payMult"), row.payMult, "a pay multiplier"));
  return NotNegative(JsonKeyPath(path, "freeSpinsMult"), row.freeSpinsMult, "a free-spin multiplier");
}

Result<void> CheckScatterAmounts(const ScatterPay& row, const std::string& path) {
  SLOTS_TRY_VOID(NotNegative(JsonKeyPath(path, "pay"), row.pay, "a pay"));
  SLOTS_TRY_VOID(NotNegative(JsonKeyPath(path, "freeSpins"), row.freeSpins, "a free-spin count"));
  return NotNegative(JsonKeyPath(path, "freeSpinsMult"), row.freeSpinsMult, "a free-spin multiplier");
}

// A row describes every reel; one of another length never matches a line and is skipped.
bool FitsTheReels(const MachineConfig& config, const PayLine& row) { return row.line.size() == config.reels.size(); }

}  // namespace

// The number of wild variants GetWildLines makes of a row: every non-empty choice of its
// substitutable positions, less the one that replaces them all when the first position is open
// (a variant keeps a real symbol). Distinct choices give distinct rows, so nothing is merged.
std::int64_t WildVariantCount(const MachineConfig& config, const PayLine& row) {
  // Returns before wild_id is used, so a machine without wilds may carry any value there.
  if (!config.useWild) return 0;
  // The positions are computed on a copy because the machine's useWildInFirstPosition has to
  // replace the row's own flag, and the row itself must stay as it was read.
  PayLine probe(row);
  probe.useWildInFirstPosition = config.useWildInFirstPosition;
  const auto positions = static_cast<int>(probe.GetPositionsForWild(config.wild_id, &config).size());
  // Shifting by 63 or more would overflow the signed 64-bit value. The capped result still leaves
  // room for the additions in CheckPayTable.
  if (positions >= 62) return std::int64_t{1} << 62;
  // Three substitutable positions give 2^3 - 1 = 7 choices, or 6 when the first position is open.
  // With no positions choices is 0, and the max keeps the open case from returning -1.
  const std::int64_t choices = (std::int64_t{1} << positions) - 1;
  return config.useWildInFirstPosition ? std::max<std::int64_t>(choices - 1, 0) : choices;
}

namespace {

// Checks the amounts of pay and scatter rows and the symbols of pay rows, and predicts the size of
// the pay table once wild variants are added, without building any of them.
Result<void> CheckPayTable(const MachineConfig& config) {
  std::int64_t fullRows = 0;
  for (std::size_t p = 0; p < config.payTable.size(); ++p) {
    const auto rowPath = JsonIndexPath("payTable", p);
    const PayLine& row = *config.payTable[p];
    // Runs before the length test, so a negative amount is a fault even in a row that
    // SkipMisfitPayRows would later take out.
    SLOTS_TRY_VOID(CheckRowAmounts(row, rowPath));
    // A misfit row is dropped before the machine is used, so its symbol ids are not checked and it
    // does not count towards the table size.
    if (!FitsTheReels(config, row)) continue;
    const auto path = JsonKeyPath(rowPath, "line");
    for (std::size_t i = 0; i < row.line.size(); ++i) {
      if (row.line[i] != PayLine::kAnySymbol && !IsSymbol(config, row.line[i])) {
        return OutsideIcons(config, JsonIndexPath(path, i), row.line[i]);
      }
    }
    // The 1 stands for the row itself: a row with 7 wild variants adds 8. The total is compared
    // after each row, so the error names the row that crosses the limit and a capped count is
    // never added to a second one.
    fullRows += 1 + WildVariantCount(config, row);
    if (fullRows > MachineLimits::kFullPayRows) {
      return KeyError(rowPath, "with its wild variants the pay table grows beyond the " +
                                   std::to_string(MachineLimits::kFullPayRows) + " rows allowed");
    }
  }
  for (std::size_t s = 0; s < config.scatterPayTable.size(); ++s) {
    SLOTS_TRY_VOID(CheckScatterAmounts(config.scatterPayTable[s], JsonIndexPath("scatterPayTable", s)));
  }
  return Ok();
}

// Checks the authored lines only; an empty list passes.
Result<void> CheckLines(const MachineConfig& config) {
  for (std::size_t l = 0; l < config.lines.size(); ++l) {
    const auto path = JsonKeyPath(JsonIndexPath("lines", l), "rows");
    const auto& rows = config.lines[l].rows;
    // The equal lengths are what make config.reels[r] a valid index in the loop below.
    if (rows.size() != config.reels.size()) {
      return KeyError(path, "has " + std::to_string(rows.size()) + " entries, the machine has " +
                                std::to_string(config.reels.size()) + " reels");
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto reelRows = config.reels[r].rows;
      // On a reel of 3 rows the values -1, 0, 1 and 2 pass and 3 is refused. The -1 marks a reel
      // on which the line has no position.
      if (rows[r] < -1 || rows[r] >= reelRows) {
        return KeyError(JsonIndexPath(path, r), "row " + std::to_string(rows[r]) + " is not on reel " +
                                                    std::to_string(r) + ", which has rows 0.." +
                                                    std::to_string(reelRows - 1) + " (-1 for none)");
      }
    }
    const auto& handles = config.lines[l].handlesPositions;
    for (std::size_t h = 0; h < handles.size(); ++h) {
      if (handles[h].size() != 2) {
        return KeyError(JsonIndexPath(JsonKeyPath(JsonIndexPath("lines", l), "handlesPositions"), h),
                        "a curve point is [x, y], this one has " + std::to_string(handles[h].size()) + " numbers");
      }
    }
    // An empty list is allowed and means that no curve was authored, so only a single point is
    // left to refuse here.
    if (handles.size() == 1) {
      return KeyError(JsonKeyPath(JsonIndexPath("lines", l), "handlesPositions"), "a curve needs at least two points");
    }
  }
  return Ok();
}

// The wild and scatter ids matter only while their feature is switched on, so a stale id on a
// disabled feature is accepted. For jp_symbol_id, -1 is a valid choice and not a missing symbol.
Result<void> CheckSpecialSymbols(const MachineConfig& config) {
  if (config.useWild && !IsSymbol(config, config.wild_id)) return OutsideIcons(config, "wild_id", config.wild_id);
  if (config.useScatter && !IsSymbol(config, config.scatter_id)) {
    return OutsideIcons(config, "scatter_id", config.scatter_id);
  }
  if (config.jp_symbol_id != -1 && !IsSymbol(config, config.jp_symbol_id)) {
    return OutsideIcons(config, "jp_symbol_id", config.jp_symbol_id);
  }
  return Ok();
}

}  // namespace

// Keep the order. The icon list must be non-empty before a message can print the symbol range, the
// bounds must hold before CheckGeneratedLines multiplies rows, and CheckReels must have refused
// rows below 1, because a zero would make that product 0.
Result<void> CheckMachine(const MachineConfig& config) {
  if (config.slotIcons.empty()) return KeyError("slotIcons", "a machine needs at least one symbol");
  for (std::size_t i = 0; i < config.slotIcons.size(); ++i) {
    if (config.slotIcons[i].iconName.empty()) {
      // The path says iconSprite even if the file gave the symbol as a plain string or under
      // "name".
      return KeyError(JsonKeyPath(JsonIndexPath("slotIcons", i), "iconSprite"), "the symbol has no picture name");
    }
  }
  SLOTS_TRY_VOID(CheckMachineBounds(config));
  if (config.slotTilesCount < 1) {
    return KeyError("slotTilesCount",
                    "a cylinder needs at least one tile, found " + std::to_string(config.slotTilesCount));
  }
  SLOTS_TRY_VOID(CheckReels(config));
  SLOTS_TRY_VOID(CheckGeneratedLines(config));
  SLOTS_TRY_VOID(CheckPayTable(config));
  SLOTS_TRY_VOID(CheckLines(config));
  return CheckSpecialSymbols(config);
}

// Uses the same FitsTheReels test as CheckPayTable, so exactly the rows passed over there are
// removed here. The remaining rows keep their order and stay the same shared objects.
std::vector<Error> SkipMisfitPayRows(MachineConfig& config) {
  std::vector<Error> skipped;
  std::vector<std::shared_ptr<PayLine>> kept;
  for (std::size_t p = 0; p < config.payTable.size(); ++p) {
    const auto& row = config.payTable[p];
    if (FitsTheReels(config, *row)) {
      kept.push_back(row);
      continue;
    }
    // The index p is the row's position in the file, which holds because payTable is replaced only
    // after the loop.
    skipped.push_back(KeyError(JsonKeyPath(JsonIndexPath("payTable", p), "line"),
                               "has " + std::to_string(row->line.size()) + " entries, the machine has " +
                                   std::to_string(config.reels.size()) + " reels: the row never pays and is skipped"));
  }
  config.payTable = std::move(kept);
  return skipped;
}

}  // namespace Zelto
