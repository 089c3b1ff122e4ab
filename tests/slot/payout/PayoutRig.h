#pragma once

#include <memory>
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
