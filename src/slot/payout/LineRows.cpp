/*
 * Lists the pay lines as rows per reel, either copied from the config or counted out like an
 * odometer.
 */
#include "slot/payout/LineRows.h"

namespace Zelto {

std::vector<std::vector<std::int32_t>> LineRows(const MachineConfig& config) {
  std::vector<std::vector<std::int32_t>> lines;
  if (!config.createAllPossibleLines) {
    for (const LineConfig& line : config.lines) lines.push_back(line.rows);
    return lines;
  }
  std::vector<std::int32_t> line;
  for (const ReelConfig& reel : config.reels) line.push_back(reel.rows > 0 ? 0 : -1);
  for (;;) {
    lines.push_back(line);
    std::size_t reel = line.size();
    while (reel > 0 && !(line[reel - 1] >= 0 && line[reel - 1] + 1 < config.reels[reel - 1].rows)) --reel;
    if (reel == 0) return lines;
    ++line[reel - 1];
    // Reels after the advanced one restart at row 0: with 2 and 3 rows, {0, 2} is followed by {1,
    // 0}.
    for (std::size_t later = reel; later < line.size(); ++later) {
      if (line[later] >= 0) line[later] = 0;
    }
  }
}

}  // namespace Zelto
