#pragma once

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "slot/config/MachineConfig.h"
#include "slot/payout/PayoutMachine.h"
#include "slot/support/PayRows.h"

// A machine of `icons` symbol kinds named "s0", "s1", ... with the given strips (three rows
// each unless `rows` says otherwise) and lines (rows per reel).
inline Zelto::MachineConfig MakeMachine(int icons, std::vector<std::vector<std::int32_t>> strips,
                                        std::vector<std::vector<std::int32_t>> lines,
                                        std::vector<std::int32_t> rows = {}) {
  Zelto::MachineConfig config;
  for (int i = 0; i < icons; ++i) {
    Zelto::SlotIcon icon;
    icon.iconName = "s" + std::to_string(i);
    config.slotIcons.push_back(icon);
  }
  for (std::size_t r = 0; r < strips.size(); ++r) {
    Zelto::ReelConfig reel;
    reel.symbOrder = std::move(strips[r]);
    reel.rows = r < rows.size() ? rows[r] : 3;
    config.reels.push_back(std::move(reel));
  }
  for (std::size_t l = 0; l < lines.size(); ++l) config.lines.push_back({static_cast<std::int32_t>(l + 1), lines[l]});
  return config;
}

inline std::unique_ptr<Zelto::PayoutMachine> MakePayout(const Zelto::MachineConfig& config) {
  auto created = Zelto::PayoutMachine::Create(config);
  return std::move(created).Value();
}

// A random machine: 1 to 5 reels of 1 to 4 rows, short strips, rows with any-symbol entries,
// wilds (also in the first position), pay and free-spin ties, multipliers, scatters and lines
// that skip reels.
inline Zelto::MachineConfig RandomPayoutMachine(std::mt19937& random) {
  const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int icons = pick(2, 6);
  const int reels = pick(1, 5);
  std::vector<std::vector<std::int32_t>> strips;
  std::vector<std::int32_t> rows;
  for (int r = 0; r < reels; ++r) {
    std::vector<std::int32_t> strip(static_cast<std::size_t>(pick(1, 6)));
    for (auto& id : strip) id = pick(0, icons - 1);
    strips.push_back(strip);
    rows.push_back(pick(1, 4));
  }
  std::vector<std::vector<std::int32_t>> lines(static_cast<std::size_t>(pick(1, 6)));
  for (auto& line : lines) {
    for (int r = 0; r < reels; ++r)
      line.push_back(pick(0, 5) == 0 ? -1 : pick(0, rows[static_cast<std::size_t>(r)] - 1));
  }
  Zelto::MachineConfig config = MakeMachine(icons, strips, lines, rows);
  for (auto& icon : config.slotIcons) icon.useWildSubstitute = pick(0, 3) != 0;
  const int payRows = pick(0, 10);
  for (int k = 0; k < payRows; ++k) {
    std::vector<std::int32_t> line;
    for (int r = 0; r < reels; ++r) line.push_back(pick(-1, icons - 1));
    config.payTable.push_back(Row(line, pick(0, 4) * 5, pick(0, 3) == 0 ? pick(1, 3) : 0, pick(-1, 3)));
  }
  config.useWild = pick(0, 1) == 1;
  config.wild_id = pick(0, icons - 1);
  config.useWildInFirstPosition = pick(0, 1) == 1;
  config.useScatter = pick(0, 1) == 1;
  config.scatter_id = pick(0, icons - 1);
  for (int count = 1; count <= 4; ++count) {
    if (pick(0, 1) == 1) config.scatterPayTable.push_back({count, pick(0, 9), pick(0, 2), pick(0, 3), 1, {}});
  }
  // Every possible line: up to a thousand lines, whose product of multipliers would overflow.
  config.createAllPossibleLines = pick(0, 4) == 0;
  if (config.createAllPossibleLines) {
    for (auto& row : config.payTable) row->payMult = 1;
  }
  return config;
}

// The shipped machine with its strips cut to their first stops: the same layout, lines and
// pay tables at a size the plain evaluation covers quickly.
inline Zelto::MachineConfig ShortenedStrips(Zelto::MachineConfig config, std::size_t stops) {
  for (Zelto::ReelConfig& reel : config.reels) {
    if (reel.symbOrder.size() > stops) reel.symbOrder.resize(stops);
  }
  return config;
}
