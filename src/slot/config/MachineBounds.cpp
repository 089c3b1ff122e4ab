/*
 * Compares the counts, sizes and coordinates of a machine with the constants in MachineLimits and
 * returns the first one that lies outside. Small helpers do the comparing and word the message,
 * the per-reel, per-event and per-line checks build key paths for them, and CheckMachineBounds
 * walks the configuration from the top. Nothing is modified. CheckMachine calls it before its own
 * checks, some of which rely on these bounds.
 */
#include "slot/config/MachineBounds.h"

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "slot/config/JsonFieldReader.h"
#include "slot/config/MachineLimits.h"

namespace Zelto {

namespace {

using Limits = MachineLimits;

// The limit is widened to size_t instead of narrowing the count, so a huge count cannot wrap to a
// small number and pass.
Result<void> CountAtMost(std::string path, std::size_t count, std::int32_t limit, std::string_view things) {
  if (count <= static_cast<std::size_t>(limit)) return Ok();
  return KeyError(std::move(path), fmt::format("{} {} are more than the {} allowed", count, things, limit));
}

// Tests the upper end only; CheckMachine and CheckReels refuse tile and row counts below 1.
Result<void> ValueAtMost(std::string path, std::int32_t value, std::int32_t limit) {
  if (value <= limit) return Ok();
  return KeyError(std::move(path), fmt::format("{} is more than the {} allowed", value, limit));
}

// Both ends are allowed. A NaN fails both comparisons and is therefore reported as outside.
Result<void> WithinRange(std::string path, float value, float low, float high) {
  if (value >= low && value <= high) return Ok();
  return KeyError(std::move(path), fmt::format("{} is outside {}..{}", value, low, high));
}

Result<void> CheckReelBounds(const ReelConfig& reel, const std::string& path) {
  SLOTS_TRY_VOID(CountAtMost(JsonKeyPath(path, "symbOrder"), reel.symbOrder.size(), Limits::kStrip, "symbols"));
  SLOTS_TRY_VOID(ValueAtMost(JsonKeyPath(path, "rows"), reel.rows, Limits::kRows));
  SLOTS_TRY_VOID(
      WithinRange(JsonKeyPath(path, "tileSizeY"), reel.tileSizeY, Limits::kTileSizeMin, Limits::kTileSizeMax));
  return WithinRange(JsonKeyPath(path, "gapY"), reel.gapY, 0.0f, Limits::kGapMax);
}

// The path is used without a further key because the JSON value at LineEvent or WinEvent is the
// handler array itself.
Result<void> CheckEventBounds(const SlotEvent& event, const std::string& path) {
  return CountAtMost(path, event.handlers.size(), Limits::kEventHandlers, "handlers");
}

Result<void> CheckLineBounds(const LineConfig& line, const std::string& path) {
  // LineConfig starts with number 0, so a line whose "number" key was omitted is refused here.
  if (line.number < 1 || line.number > Limits::kLines) {
    return KeyError(JsonKeyPath(path, "number"),
                    fmt::format("line number {} is outside 1..{}", line.number, Limits::kLines));
  }
  const auto curve = JsonKeyPath(path, "handlesPositions");
  SLOTS_TRY_VOID(CountAtMost(curve, line.handlesPositions.size(), Limits::kCurvePoints, "curve points"));
  for (std::size_t h = 0; h < line.handlesPositions.size(); ++h) {
    const auto& point = line.handlesPositions[h];
    // Covers however many numbers the point has; that there are exactly two is checked later, in
    // CheckLines.
    for (std::size_t axis = 0; axis < point.size(); ++axis) {
      SLOTS_TRY_VOID(
          WithinRange(JsonIndexPath(JsonIndexPath(curve, h), axis), point[axis], Limits::kCurveMin, Limits::kCurveMax));
    }
  }
  return Ok();
}

}  // namespace

Result<void> CheckMachineBounds(const MachineConfig& config) {
  // Validate does not clamp mainRotateTime, so a value out of range is refused here instead of
  // being corrected.
  SLOTS_TRY_VOID(WithinRange("mainRotateTime", config.mainRotateTime, 0.0f, Limits::kPhaseSeconds));
  SLOTS_TRY_VOID(CountAtMost("slotIcons", config.slotIcons.size(), Limits::kSymbols, "symbols"));
  SLOTS_TRY_VOID(ValueAtMost("slotTilesCount", config.slotTilesCount, Limits::kTiles));
  SLOTS_TRY_VOID(CountAtMost("reels", config.reels.size(), Limits::kReels, "reels"));
  for (std::size_t r = 0; r < config.reels.size(); ++r) {
    SLOTS_TRY_VOID(CheckReelBounds(config.reels[r], JsonIndexPath("reels", r)));
  }
  SLOTS_TRY_VOID(CountAtMost("payTable", config.payTable.size(), Limits::kPayRows, "rows"));
  // Each row pointer is dereferenced without a null test; ReadPayRow allocates a row for every
  // element it reads.
  for (std::size_t p = 0; p < config.payTable.size(); ++p) {
    SLOTS_TRY_VOID(
        CheckEventBounds(config.payTable[p]->LineEvent, JsonKeyPath(JsonIndexPath("payTable", p), "LineEvent")));
  }
  SLOTS_TRY_VOID(CountAtMost("scatterPayTable", config.scatterPayTable.size(), Limits::kScatterRows, "rows"));
  for (std::size_t s = 0; s < config.scatterPayTable.size(); ++s) {
    SLOTS_TRY_VOID(CheckEventBounds(config.scatterPayTable[s].WinEvent,
                                    JsonKeyPath(JsonIndexPath("scatterPayTable", s), "WinEvent")));
  }
  SLOTS_TRY_VOID(CountAtMost("lines", config.lines.size(), Limits::kLines, "lines"));
  for (std::size_t l = 0; l < config.lines.size(); ++l) {
    SLOTS_TRY_VOID(CheckLineBounds(config.lines[l], JsonIndexPath("lines", l)));
  }
  return Ok();
}

}  // namespace Zelto
