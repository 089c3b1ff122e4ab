#include "slot/config/MachineCheck.h"

#include <string>
#include <utility>

namespace Zelto {

namespace {

std::string SymbolRange(const MachineConfig& config) {
  return "(0.." + std::to_string(config.slotIcons.size() - 1) + ")";
}

bool IsSymbol(const MachineConfig& config, std::int32_t id) {
  return id >= 0 && static_cast<std::size_t>(id) < config.slotIcons.size();
}

Result<void> OutsideIcons(const MachineConfig& config, std::string path, std::int32_t id) {
  return KeyError(std::move(path), "symbol id " + std::to_string(id) + " is outside slotIcons " + SymbolRange(config));
}

Result<void> CheckReels(const MachineConfig& config) {
  if (config.reels.empty()) return KeyError("reels", "a machine needs at least one reel");
  for (std::size_t r = 0; r < config.reels.size(); ++r) {
    const auto path = JsonIndexPath("reels", r);
    const auto& reel = config.reels[r];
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
  }
  return Ok();
}

// The game counts a multiplier below 2 as 1 while the payout figures take it as written, so a
// negative one would make the figures report a negative payout the game never credits. (A
// scatter row's multiplier is raised to 1 by the machine's validation instead.)
Result<void> CheckPayMult(std::string path, std::int32_t payMult) {
  if (payMult >= 0) return Ok();
  return KeyError(std::move(path), "a pay multiplier cannot be negative, found " + std::to_string(payMult));
}

Result<void> CheckPayTable(const MachineConfig& config) {
  const auto reels = config.reels.size();
  for (std::size_t p = 0; p < config.payTable.size(); ++p) {
    SLOTS_TRY_VOID(CheckPayMult(JsonKeyPath(JsonIndexPath("payTable", p), "payMult"), config.payTable[p]->payMult));
    const auto path = JsonKeyPath(JsonIndexPath("payTable", p), "line");
    const auto& line = config.payTable[p]->line;
    if (line.size() != reels) {
      return KeyError(
          path, "has " + std::to_string(line.size()) + " entries, the machine has " + std::to_string(reels) + " reels");
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != PayLine::kAnySymbol && !IsSymbol(config, line[i])) {
        return OutsideIcons(config, JsonIndexPath(path, i), line[i]);
      }
    }
  }
  return Ok();
}

Result<void> CheckLines(const MachineConfig& config) {
  for (std::size_t l = 0; l < config.lines.size(); ++l) {
    const auto path = JsonKeyPath(JsonIndexPath("lines", l), "rows");
    const auto& rows = config.lines[l].rows;
    if (rows.size() != config.reels.size()) {
      return KeyError(path, "has " + std::to_string(rows.size()) + " entries, the machine has " +
                                std::to_string(config.reels.size()) + " reels");
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto reelRows = config.reels[r].rows;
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
    if (handles.size() == 1) {
      return KeyError(JsonKeyPath(JsonIndexPath("lines", l), "handlesPositions"), "a curve needs at least two points");
    }
  }
  return Ok();
}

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

Result<void> CheckMachine(const MachineConfig& config) {
  if (config.slotIcons.empty()) return KeyError("slotIcons", "a machine needs at least one symbol");
  for (std::size_t i = 0; i < config.slotIcons.size(); ++i) {
    if (config.slotIcons[i].iconName.empty()) {
      return KeyError(JsonKeyPath(JsonIndexPath("slotIcons", i), "iconSprite"), "the symbol has no picture name");
    }
  }
  if (config.slotTilesCount < 1) {
    return KeyError("slotTilesCount",
                    "a cylinder needs at least one tile, found " + std::to_string(config.slotTilesCount));
  }
  SLOTS_TRY_VOID(CheckReels(config));
  SLOTS_TRY_VOID(CheckPayTable(config));
  SLOTS_TRY_VOID(CheckLines(config));
  return CheckSpecialSymbols(config);
}

}  // namespace Zelto
