/*
 * Builds text tables of the symbol shares per reel and of the pay table with each row's payout
 * percentage. Cells are written through SetRow, which clips what does not fit. GetProbability
 * multiplies the reels' symbol shares for one row, GetPayOutProb scales that by the pay, and
 * CreatePayTable sums the results and then adds a value for the free spins in a second pass.
 */
#include "slot/payout/PayTableReport.h"

#include <fmt/format.h>

#include "platform/log/Debug.h"
#include "slot/payout/PayoutMachine.h"
#include "slot/win/PayTableFull.h"

namespace Zelto {

namespace {
// A row number outside the table writes nothing, cells left of column 0 are skipped, and the first
// cell past the right edge ends the copy.
template <class T>
void SetRowOf(TextTable& table, const std::vector<T>& row, int beginColumn, int rowNumber,
              std::string (*text)(const T&)) {
  if (rowNumber < 0 || static_cast<std::size_t>(rowNumber) >= table.size()) return;
  std::vector<std::string>& cells = table[static_cast<std::size_t>(rowNumber)];
  for (std::size_t k = 0; k < row.size(); ++k) {
    const long column = static_cast<long>(beginColumn) + static_cast<long>(k);
    if (column < 0) continue;
    if (static_cast<std::size_t>(column) >= cells.size()) return;
    cells[static_cast<std::size_t>(column)] = text(row[k]);
  }
}

std::string SameText(const std::string& value) { return value; }
std::string FloatText(const float& value) { return fmt::format("{}", value); }

TextTable MakeTable(std::size_t rows, std::size_t columns) {
  return TextTable(rows, std::vector<std::string>(columns));
}
}  // namespace

void SetRow(TextTable& table, const std::vector<std::string>& row, int beginColumn, int rowNumber) {
  SetRowOf(table, row, beginColumn, rowNumber, &SameText);
}

void SetRow(TextTable& table, const std::vector<float>& row, int beginColumn, int rowNumber) {
  SetRowOf(table, row, beginColumn, rowNumber, &FloatText);
}

std::vector<std::string> GetIconNames(const PayoutMachine& machine, bool addAny) {
  std::vector<std::string> names;
  if (machine.config.slotIcons.empty()) return names;
  if (addAny) names.emplace_back("any");
  for (std::size_t i = 0; i < machine.config.slotIcons.size(); ++i) {
    const std::string& name = machine.config.slotIcons[i].iconName;
    // An unnamed icon is shown by its index here, whereas Names prints "failed" for it.
    names.push_back(name.empty() ? std::to_string(i) : name);
  }
  return names;
}

TextTable CreatePropabilityTable(const PayoutMachine& machine) {
  const std::int32_t reels = machine.ReelsCount();
  // The extra row holds the icon names and the extra column the reel labels.
  TextTable table = MakeTable(static_cast<std::size_t>(reels) + 1, machine.config.slotIcons.size() + 1);
  table[0][0] = "reel / icon";
  SetRow(table, GetIconNames(machine, false), 1, 0);
  for (std::int32_t reel = 0; reel < reels; ++reel) {
    table[static_cast<std::size_t>(reel) + 1][0] = "reel #" + std::to_string(reel + 1);
    SetRow(table, machine.GetReelSymbHitPropabilities(reel), 1, reel + 1);
  }
  return table;
}

// Multiplies the shares as independent chances: 0.1, 0.2 and a reel that takes any symbol give
// 0.02. A row not sized to the reels, or one naming an id without a share, has probability 0.
float GetProbability(const PayLine& row, const PayoutMachine& machine) {
  const std::int32_t reels = machine.ReelsCount();
  if (row.line.size() != static_cast<std::size_t>(reels)) return 0.0f;
  float probability = 1.0f;
  for (std::int32_t reel = 0; reel < reels; ++reel) {
    const std::int32_t id = row.line[static_cast<std::size_t>(reel)];
    if (id < 0) continue;
    const std::vector<float> shares = machine.GetReelSymbHitPropabilities(reel);
    probability *= static_cast<std::size_t>(id) < shares.size() ? shares[static_cast<std::size_t>(id)] : 0.0f;
  }
  return probability;
}

// In percent: a probability of 0.002 with a pay of 50 gives 0.002 * 100 * 50 = 10.
float GetPayOutProb(const PayLine& row, const PayoutMachine& machine) {
  return GetProbability(row, machine) * 100.0f * static_cast<float>(row.pay);
}

std::vector<std::string> Names(const PayLine& row, const std::vector<SlotIcon>& icons) {
  std::vector<std::string> names;
  for (std::int32_t id : row.line) {
    if (id < 0) {
      names.emplace_back("any");
    } else if (static_cast<std::size_t>(id) < icons.size() && !icons[static_cast<std::size_t>(id)].iconName.empty()) {
      names.push_back(icons[static_cast<std::size_t>(id)].iconName);
    } else {
      names.emplace_back("failed");
    }
  }
  return names;
}

std::string ToString(const PayLine& row, const std::vector<SlotIcon>& sprites) {
  return fmt::format("{}", fmt::join(Names(row, sprites), ";"));
}

// Replaces machine.payTableFull, so references to the earlier table must not be used after this
// call.
PayTableReport CreatePayTable(PayoutMachine& machine) {
  machine.payTableFull = BuildPayTableFull(machine.config);
  const std::int32_t reels = machine.ReelsCount();
  PayTableReport report;
  // The columns are the row label, one per reel, the pay and its percentage, hence reels + 3.
  report.table = MakeTable(machine.payTableFull.size() + 1, static_cast<std::size_t>(reels) + 3);
  std::vector<std::string> heading{"PayLine / reel"};
  for (std::int32_t reel = 1; reel <= reels; ++reel) heading.push_back("reel #" + std::to_string(reel));
  heading.emplace_back("Payout");
  heading.emplace_back("Payout, %");
  SetRow(report.table, heading, 0, 0);

  // Kept for a second pass, because sumPayOut is complete only once the loop has seen every row.
  // The pointers stay valid as the pay table is not changed again here.
  std::vector<const PayLine*> freeSpinRows;
  for (std::size_t k = 0; k < machine.payTableFull.size(); ++k) {
    const PayLine& row = *machine.payTableFull[k];
    std::vector<std::string> cells{"Payline #" + std::to_string(k + 1)};
    for (std::string& name : Names(row, machine.config.slotIcons)) cells.push_back(std::move(name));
    const float share = GetPayOutProb(row, machine);
    cells.push_back(std::to_string(row.pay));
    cells.push_back(fmt::format("{:.6f}", share));
    SetRow(report.table, cells, 0, static_cast<int>(k) + 1);
    report.sumPayOut += share;
    if (row.freeSpins > 0) freeSpinRows.push_back(&row);
  }
  Debug::Log(fmt::format("sum (without free spins) % = {}", report.sumPayOut));
  report.sumPayoutFreeSpins = report.sumPayOut;
  for (const PayLine* row : freeSpinRows) {
    // Adds the row's expected number of spins times the payout without free spins: at 90 percent,
    // a probability of 0.01 and 10 spins add 90 * 0.01 * 10 = 9. Using sumPayOut instead of the
    // running total means that spins won during free spins are not valued.
    report.sumPayoutFreeSpins += report.sumPayOut * GetProbability(*row, machine) * static_cast<float>(row->freeSpins);
  }
  Debug::Log(fmt::format("sum (with free spins) % = {}", report.sumPayoutFreeSpins));
  return report;
}

}  // namespace Zelto
