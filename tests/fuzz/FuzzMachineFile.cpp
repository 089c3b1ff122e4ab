// libFuzzer target for the machine-file loader. The input is read as a machine file. A refused
// file must name the file; a machine that loads must lie within the limits the game builds from,
// and what the game builds from it at start (the full pay table with its wild variants, the pay
// lines) is built here too, so an input that makes those explode or hang is found.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/log/Debug.h"
#include "slot/config/MachineFile.h"
#include "slot/config/MachineLimits.h"
#include "slot/payout/LineRows.h"

namespace {

using Zelto::MachineConfig;
using Zelto::MachineLimits;

constexpr std::string_view kFile = "machines/Fuzz.json";

bool WithinLimits(const MachineConfig& machine) {
  if (machine.slotIcons.empty() || machine.slotIcons.size() > MachineLimits::kSymbols) return false;
  if (machine.reels.empty() || machine.reels.size() > MachineLimits::kReels) return false;
  if (machine.slotTilesCount < 1 || machine.slotTilesCount > MachineLimits::kTiles) return false;
  for (const auto& reel : machine.reels) {
    if (reel.rows < 1 || reel.rows > MachineLimits::kRows || reel.rows > machine.slotTilesCount) return false;
    if (reel.symbOrder.empty() || reel.symbOrder.size() > MachineLimits::kStrip) return false;
    if (reel.spinSpeedMultiplier < 0 || reel.spinSpeedMultiplier > MachineLimits::kSpinSpeedMultiplier) return false;
  }
  for (const auto& row : machine.payTable) {
    if (row->line.size() != machine.reels.size() || row->pay < 0 || row->freeSpins < 0) return false;
  }
  return machine.lines.size() <= MachineLimits::kLines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetStderrEnabled(false);  // warnings about unknown keys would only slow the run down
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto loaded = Zelto::ParseMachine(text, kFile);
  if (!loaded) {
    if (loaded.Error().source != kFile) __builtin_trap();  // every refusal names the file
    return 0;
  }
  MachineConfig& machine = *loaded;
  if (!WithinLimits(machine)) __builtin_trap();
  std::size_t fullRows = 0;
  for (const auto& row : machine.payTable) fullRows += 1 + row->GetWildLines(&machine).size();
  if (fullRows > MachineLimits::kFullPayRows) __builtin_trap();
  if (Zelto::LineRows(machine).size() > MachineLimits::kLines) __builtin_trap();
  return 0;
}
